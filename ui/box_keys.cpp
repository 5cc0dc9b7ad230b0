#include "box_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <optional>
#include <utility>

namespace ui {
namespace {

// The Latin keys of the editing shortcuts, by the letter of the Russian layout on the same key.
constexpr std::pair<char16_t, Qt::Key> kEditingKeys[] = {
    {u'Ф', Qt::Key_A}, {u'С', Qt::Key_C}, {u'М', Qt::Key_V},
    {u'Ч', Qt::Key_X}, {u'Н', Qt::Key_Y}, {u'Я', Qt::Key_Z},
};

// The keypad's decimal key where the layout makes it type a comma.
bool IsKeypadDecimalComma(const QKeyEvent& key) {
    return key.modifiers().testFlag(Qt::KeypadModifier) && key.text() == QLatin1String(",");
}

std::optional<Qt::Key> LatinShortcutKey(const QKeyEvent& key) {
    if (!key.modifiers().testFlag(Qt::ControlModifier))
        return std::nullopt;
    for (const auto& [russian, latin] : kEditingKeys)
        if (key.key() == russian)
            return latin;
    return std::nullopt;
}

// The same key event with another key and text.
bool Resend(QObject* target, QKeyEvent* original, Qt::Key key, const QString& text) {
    QKeyEvent translated(original->type(), key, original->modifiers(), original->nativeScanCode(),
                         original->nativeVirtualKey(), original->nativeModifiers(), text,
                         original->isAutoRepeat(), original->count());
    translated.setAccepted(false);
    QCoreApplication::sendEvent(target, &translated);
    original->setAccepted(translated.isAccepted());
    return true;
}

} // namespace

bool BoxKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsKeypadDecimalComma(*key))
        return Resend(watched, key, Qt::Key_Period, QStringLiteral("."));
    if (const std::optional<Qt::Key> latin = LatinShortcutKey(*key))
        return Resend(watched, key, *latin, key->text());
    return QObject::eventFilter(watched, event);
}

} // namespace ui
