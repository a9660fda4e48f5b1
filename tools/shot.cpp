// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the X screen (uses $DISPLAY): `kv-shot out.png` for the whole screen,
// `kv-shot out.png X Y WIDTH HEIGHT` for a part of it, in pixels.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int area[4] = {0, 0, -1, -1};
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: %s out.png [X Y WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    for (int i = 0; argc == 6 && i < 4; ++i) area[i] = std::atoi(argv[2 + i]);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    return screen->grabWindow(0, area[0], area[1], area[2], area[3]).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0
                                                                                                                  : 1;
}
