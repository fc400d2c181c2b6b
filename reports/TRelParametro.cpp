/*
 * Converts the values given to report parameters into each parameter's declared type, carries
 * default values to and from the layout's text, and looks parameters up by position or name. Both
 * forms of Atribuir find the parameter first, through Items or ParamByName, and then hand the
 * value to SetValor. The type has to be settled before the value, because a conversion uses the
 * type held at that moment and a later SetTipo does not convert again.
 */
#include "reports/TRelParametro.h"

#include <QStringList>

#include "DateUtils.h"
#include "SysUtils.h"
#include "reports/TRelPropriedades.h"
#include "uT_TipoComumException.h"

void TRelParametro::SetValor(const Variant &pValue)
{
    // Null and empty both become Null whatever the type, so no conversion is tried on them.
    if (pValue.IsNull() || pValue.IsEmpty()) {
        FValor = Variant::Null();
        return;
    }
    try {
        switch (FTipo) {
        case TRelTipoParametro::Texto: FValor = Variant(VarToStr(pValue)); break;
        case TRelTipoParametro::Inteiro:
            // A string is trimmed and parsed, so " 42 " gives 42; another kind of variant uses its
            // own integer conversion.
            FValor = VarIsStr(pValue) ? Variant(static_cast<long long>(StrToInt64(pValue.AsString().trimmed())))
                                      : Variant(static_cast<long long>(pValue.AsInt64()));
            break;
        case TRelTipoParametro::Decimal:
            FValor = VarIsStr(pValue) ? Variant(StrToFloat(pValue.AsString().trimmed())) : Variant(pValue.AsDouble());
            break;
        case TRelTipoParametro::Data:
            FValor = Variant::FromDate(VarIsStr(pValue) ? StrToDateTime(pValue.AsString().trimmed())
                                                        : pValue.AsDateTime());
            break;
        case TRelTipoParametro::Logico: FValor = Variant(pValue.AsBoolean()); break;
        }
    } catch (const Exception &E) {
        // The message gains the parameter's name. FValor is assigned only after a conversion
        // succeeds, so a refused value leaves the previous one in place.
        throw TExceptionValidacao(
            QStringLiteral("Valor inválido para o parâmetro %1 do relatório: %2").arg(FNome, E.Message()));
    }
}

void TRelParametro::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Texto("nome", FNome);
    // The type is visited before the value because both switches below depend on it; when a layout
    // is read, FTipo must already be the one from the line.
    pVisitante.Enum("tipo", FTipo, kRelTiposParametro, TRelTipoParametro::Texto);
    // The default value travels as text in the layout's own notation: '.' for
    // decimals, yyyy-mm-dd for dates, so a file reads the same on every machine.
    QString lTexto;
    if (!FValor.IsNull()) {
        switch (FTipo) {
        // Fifteen significant digits write 0.1 as "0.1" and not as 0.10000000000000001.
        case TRelTipoParametro::Decimal: lTexto = QString::number(FValor.AsDouble(), 'g', 15); break;
        case TRelTipoParametro::Data: lTexto = FormatDateTime(QStringLiteral("yyyy-mm-dd"), FValor.AsDateTime()); break;
        case TRelTipoParametro::Logico: lTexto = FValor.AsBoolean() ? QStringLiteral("sim") : QStringLiteral("nao"); break;
        default: lTexto = VarToStr(FValor);
        }
    }
    // The copy tells whether the visitor replaced the text. When it did not, as in writing, FValor
    // stays untouched and a decimal is not cut to its fifteen written digits.
    const QString lAntes = lTexto;
    pVisitante.Texto("valor", lTexto);
    if (lTexto == lAntes)
        return;
    if (lTexto.isEmpty()) {
        FValor = Variant::Null();
        return;
    }
    bool lOk = true;
    switch (FTipo) {
    case TRelTipoParametro::Texto: FValor = Variant(lTexto); break;
    case TRelTipoParametro::Inteiro: FValor = Variant(static_cast<long long>(lTexto.toLongLong(&lOk))); break;
    case TRelTipoParametro::Decimal: FValor = Variant(lTexto.toDouble(&lOk)); break;
    case TRelTipoParametro::Data: {
        // An impossible date such as 2024-02-30 gives an invalid QDate, so it never reaches
        // EncodeDate and is reported below.
        const QDate d = QDate::fromString(lTexto, Qt::ISODate);
        lOk = d.isValid();
        if (lOk)
            FValor = Variant::FromDate(EncodeDate(d.year(), d.month(), d.day()));
        break;
    }
    case TRelTipoParametro::Logico:
        lOk = lTexto == QLatin1String("sim") || lTexto == QLatin1String("nao");
        FValor = Variant(lTexto == QLatin1String("sim"));
        break;
    }
    if (!lOk)
        throw TExceptionValidacao(QStringLiteral("valor \"%1\" inválido para o parâmetro %2").arg(lTexto, FNome));
}

TRelParametro &TRelParametros::Items(int pIndex)
{
    if (pIndex < 0 || pIndex >= Count())
        throw TExceptionValidacao(QStringLiteral("Parâmetro de relatório inexistente: %1").arg(pIndex));
    return *FItens[size_t(pIndex)];
}

TRelParametro *TRelParametros::Find(const QString &pNome) const
{
    for (const auto &p : FItens)
        if (p->Nome().compare(pNome, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TRelParametro &TRelParametros::ParamByName(const QString &pNome)
{
    TRelParametro *p = Find(pNome);
    if (!p)
        throw TExceptionValidacao(QStringLiteral("O relatório não tem o parâmetro \"%1\".").arg(pNome));
    return *p;
}

TRelParametro &TRelParametros::Add(const QString &pNome, TRelTipoParametro pTipo)
{
    // Names are unique ignoring case: "Empresa" is refused after "EMPRESA". The reference returned
    // stays good while the list grows, since the vector holds pointers; Clear ends it.
    if (Find(pNome))
        throw TExceptionValidacao(QStringLiteral("O relatório já tem o parâmetro \"%1\".").arg(pNome));
    auto lNovo = std::make_unique<TRelParametro>();
    lNovo->SetNome(pNome);
    lNovo->SetTipo(pTipo);
    FItens.push_back(std::move(lNovo));
    return *FItens.back();
}

void TRelParametros::Atribuir(const std::vector<Variant> &pValores)
{
    // With two parameters and three values, the first two are set and then Items raises for index
    // 2; what was already set remains.
    for (size_t i = 0; i < pValores.size(); ++i)
        Items(int(i)).SetValor(pValores[i]);
}

void TRelParametros::Atribuir(const QStringList &pNomes, const std::vector<Variant> &pValores)
{
    // The lengths are compared before anything is set. An unknown name is only found during the
    // loop, after the earlier names have taken their values.
    if (size_t(pNomes.size()) != pValores.size())
        throw TExceptionValidacao(QStringLiteral("Os nomes e os valores dos parâmetros do relatório não se correspondem "
                                                 "(%1 nomes, %2 valores).")
                                      .arg(pNomes.size())
                                      .arg(pValores.size()));
    for (size_t i = 0; i < pValores.size(); ++i)
        ParamByName(pNomes[int(i)]).SetValor(pValores[i]);
}
