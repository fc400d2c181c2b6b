#pragma once
#include <QStringView>

// Itaú's portfolios whose nosso-número digit (módulo 10) covers the portfolio and the number
// only; every other portfolio's covers agency, account, portfolio and number. The list is the
// bank's CNAB manuals' ("à exceção das carteiras 112, 126, 131, 146, 150 e 168"), held once
// for the component's class and the own layer alike, so one title has one digit.
namespace CarteirasItau {

inline constexpr const char16_t *kDigitoSemConta[] = {u"112", u"126", u"131", u"146", u"150", u"168"};

inline bool DigitoSemConta(QStringView ACarteira)
{
    const QStringView lCarteira = ACarteira.trimmed();
    for (const char16_t *c : kDigitoSemConta)
        if (lCarteira == QStringView(c))
            return true;
    return false;
}

}  // namespace CarteirasItau
