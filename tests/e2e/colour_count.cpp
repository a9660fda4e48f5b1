// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the pixels of given colours in a rectangle of a screenshot, for end-to-end tests that ask
// what a user sees:
//   kv-colour-count FILE.png X Y WIDTH HEIGHT RRGGBB...   prints one count per colour on one line
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s FILE.png X Y WIDTH HEIGHT RRGGBB...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QRect area(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    std::vector<QRgb> colours;
    for (int i = 6; i < argc; ++i)
        colours.push_back(0xFF000000u | static_cast<QRgb>(std::strtoul(argv[i], nullptr, 16)));
    std::vector<long> counts(colours.size(), 0);
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xFF000000u;
            for (size_t c = 0; c < colours.size(); ++c) counts[c] += p == colours[c];
        }
    }
    for (size_t c = 0; c < counts.size(); ++c) std::printf(c ? " %ld" : "%ld", counts[c]);
    std::printf("\n");
    return 0;
}
