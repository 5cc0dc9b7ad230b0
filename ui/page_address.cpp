/*
 * Carries the form's five input texts to and from the query of the page's address: each finished
 * calculation rewrites it, and inputs found there at start are calculated with.
 */
#include "page_address.h"

#include "form1.h"
#include "words/captions.h"

#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <emscripten/val.h>

#include <array>
#include <string>

namespace {

using emscripten::val;

QString Symbol(std::size_t input) {
    return QString::fromUtf8(words::kInputSymbols[input]);
}

void WriteAddress(const std::array<QString, 5>& texts) {
    QStringList items;
    // Percent-encoding keeps a typed "&" or "=" from splitting an item: "1&2" is written as 1%262.
    for (std::size_t i = 0; i < texts.size(); ++i)
        items << Symbol(i) + QLatin1Char('=') +
                     QString::fromLatin1(QUrl::toPercentEncoding(texts[i]));
    const val location = val::global("location");
    const std::string address =
        location["pathname"].as<std::string>() + "?" + items.join(QLatin1Char('&')).toStdString();
    // Replacing the current entry keeps repeated calculations from piling up in the browser's
    // history.
    val::global("history").call<void>("replaceState", val::null(), std::string(), address);
}

} // namespace

void KeepInputsInAddress(Form1* form) {
    QObject::connect(form, &Form1::Calculated, form, [form] { WriteAddress(form->InputTexts()); });
    const QString search =
        QString::fromStdString(val::global("location")["search"].as<std::string>());
    const QUrlQuery query(search.mid(1)); // without its "?"
    // Inputs the address leaves out keep the form's present texts, so ?F=60 changes F alone.
    std::array<QString, 5> texts = form->InputTexts();
    bool given = false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (query.hasQueryItem(Symbol(i))) {
            texts[i] = query.queryItemValue(Symbol(i), QUrl::FullyDecoded);
            given = true;
        }
    }
    // Once the window is up, as though the user had typed them and pressed the button.
    if (given)
        QTimer::singleShot(0, form, [form, texts] { form->CalculateWith(texts); });
}
