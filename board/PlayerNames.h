// The players' names as the board keeps them and as the records store them.
#pragma once

#include "records/RecordsLayout.h"

#include <QString>
#include <string>

// The names are UTF-8 in a 16-byte field: 15 bytes, never part of a character.
inline QString FitName(const QString& name) {
    return QString::fromStdString(FitText(name.toUtf8().toStdString(), kPlayerNameChars));
}

inline std::string ToRecordText(const QString& text) {
    return text.toUtf8().toStdString();
}
