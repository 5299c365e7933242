// Points the player's options (QSettings, user scope) at an empty folder for as long as it
// lives, in this program and in the programs it starts, so that no test reads or writes the
// player's own settings.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class ScratchSettings {
public:
    ScratchSettings();
    ~ScratchSettings();
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previousPath;
    std::optional<QByteArray> m_previousVariable;
};
