// A settings folder of a test's own.
#include "tests/support/ScratchSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
constexpr const char* kConfigHome = "XDG_CONFIG_HOME";
}

// QSettings keeps the folder it found at its first use, so the folder is set on it directly
// as well as in the environment.
ScratchSettings::ScratchSettings()
    : m_previousPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) {
    if (qEnvironmentVariableIsSet(kConfigHome)) {
        m_previousVariable = qgetenv(kConfigHome);
    }
    qputenv(kConfigHome, m_dir.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
}

ScratchSettings::~ScratchSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_previousPath);
    if (m_previousVariable) {
        qputenv(kConfigHome, *m_previousVariable);
    } else {
        qunsetenv(kConfigHome);
    }
}
