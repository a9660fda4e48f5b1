// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderWatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>

namespace platform {

struct FolderWatch::State {
    QFileSystemWatcher watcher;
    QTimer settle;
    QStringList folders, files;

    // A file replaced by a rename is no longer the one watched; the new one is taken up again.
    void Renew() {
        const QStringList watched = watcher.files();
        for (const QString& f : files) {
            if (!watched.contains(f) && QFileInfo::exists(f)) watcher.addPath(f);
        }
        const QStringList dirs = watcher.directories();
        for (const QString& d : folders) {
            if (!dirs.contains(d) && QFileInfo(d).isDir()) watcher.addPath(d);
        }
    }
};

namespace {
// Long enough for a writer's few steps (a copy written, synced, renamed) to end in one call.
constexpr int kSettleMs = 150;
}  // namespace

FolderWatch::FolderWatch(std::function<void()> changed) : state_(std::make_unique<State>()) {
    state_->settle.setSingleShot(true);
    state_->settle.setInterval(kSettleMs);
    const auto poke = [this] {
        state_->Renew();
        state_->settle.start();
    };
    QObject::connect(&state_->watcher, &QFileSystemWatcher::fileChanged, &state_->settle, poke);
    QObject::connect(&state_->watcher, &QFileSystemWatcher::directoryChanged, &state_->settle, poke);
    QObject::connect(&state_->settle, &QTimer::timeout, &state_->settle, [this, changed = std::move(changed)] {
        state_->Renew();
        changed();
    });
}

FolderWatch::~FolderWatch() = default;

void FolderWatch::Watch(const std::vector<std::string>& folders, const std::vector<std::string>& files) {
    const auto list = [](const std::vector<std::string>& paths) {
        QStringList l;
        for (const std::string& p : paths) {
            QString q = QString::fromStdString(p);
            while (q.size() > 1 && q.endsWith(u'/')) q.chop(1);
            if (!q.isEmpty()) l << q;
        }
        return l;
    };
    State& s = *state_;
    const QStringList newFolders = list(folders), newFiles = list(files);
    if (newFolders == s.folders && newFiles == s.files) return;
    if (!s.watcher.files().isEmpty()) s.watcher.removePaths(s.watcher.files());
    if (!s.watcher.directories().isEmpty()) s.watcher.removePaths(s.watcher.directories());
    s.folders = newFolders;
    s.files = newFiles;
    s.Renew();
}

}  // namespace platform
