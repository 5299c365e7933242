// The player's options in QSettings, the way Qt programs keep theirs.
#include "board/GameOptions.h"

#include "records/StoreMessages.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariant>
#include <memory>

namespace {

constexpr const char* kOptionNotSavedText =
    QT_TRANSLATE_NOOP("CBoardDlg", "This choice could not be saved in %1, so it holds only until "
                                   "the game is closed.");

std::unique_ptr<QSettings> OptionsFile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("quillion"), QStringLiteral("quillion"));
}

bool Save(const char* key, const QString& value) {
    const std::unique_ptr<QSettings> settings = OptionsFile();
    settings->setValue(QLatin1String(key), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace

// Only the words the game writes count: an edited file's "yes" is no answer.
bool LoadOption(const char* key, bool fallback) {
    const QString text = LoadOptionText(key, QString());
    if (text == QLatin1String("true")) {
        return true;
    }
    return text == QLatin1String("false") ? false : fallback;
}

QString LoadOptionText(const char* key, const QString& fallback) {
    const QVariant value = OptionsFile()->value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

bool SaveOption(const char* key, bool value) {
    return Save(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool SaveOptionText(const char* key, const QString& value) {
    return Save(key, value);
}

QString OptionsFilePath() {
    return OptionsFile()->fileName();
}

void SayIfOptionNotSaved(bool saved) {
    if (!saved) {
        ShowStoreMessage(
            nullptr,
            QCoreApplication::translate("CBoardDlg", kOptionNotSavedText).arg(OptionsFilePath()));
    }
}
