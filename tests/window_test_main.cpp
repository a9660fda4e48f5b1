// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of the window tests: one QApplication for the whole test program, on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another, under the locale the test program was built for.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef KV_TEST_LOCALE
    // The desktop's language, which Qt puts in force as it starts.
    qputenv("LANG", KV_TEST_LOCALE);
    qputenv("LC_ALL", KV_TEST_LOCALE);
#endif
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
