// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changes that others make to the files the windows show (a sync tool, an editor, another
// program): the kernel tells of them as they happen, so nothing is polled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class FolderWatch {
public:
    // `changed` runs once for a burst of changes (a sync tool writes a copy and renames it), a
    // moment after the last, on the event loop.
    explicit FolderWatch(std::function<void()> changed);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches the folders (a file made, replaced, renamed or deleted in them) and the files (a
    // change of their content in place). Files that do not exist yet are taken up once they
    // appear in a watched folder. Replaces what was watched before.
    void Watch(const std::vector<std::string>& folders, const std::vector<std::string>& files);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
