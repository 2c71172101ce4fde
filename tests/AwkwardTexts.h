#pragma once

#include <QStringList>

inline QStringList awkwardTexts()
{
    QStringList texts = {"\"quoted\" and 'quoted'", "C:\\302\\u00e9\\x41\\",
                         "stored\\nand real\nline breaks\r\nend", "?\?/ ?\?) */ // \") %1",
                         "\U0001F4A1 \U00020000 \u2028 \u202e \ufeff end"};
    // A digit follows each, which a short escape would swallow.
    for (ushort control = 1; control < 0xa0; control = control == 0x1f ? 0x7f : control + 1)
        texts << QString("<") + QChar(control) + "7>";
    return texts;
}
