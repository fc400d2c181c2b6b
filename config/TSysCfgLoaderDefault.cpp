/*
 * Turns a row's columns into typed configuration values and decides what stands in for a value
 * that cannot be read. The table path goes from LerColunas through Ler to Converter, which picks
 * the conversion by the column's reading kind; the GetCampo readers fetch one named column and
 * convert it themselves. Both paths catch a failed look-up or conversion, pass it to Reportar and
 * return a default, except for columns marked Direta, whose errors reach the caller. Reportar's
 * set of texts already sent is shared by both paths.
 */
#include "config/TSysCfgLoaderDefault.h"

#include "DateUtils.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "config/TSysCfgSegredo.h"
#include "enums/TSimNao.h"

namespace {

// Only a text that is exactly "S" is yes: lower case, blanks and NULL are no.
bool EhSim(const Variant &pValor)
{
    return !pValor.IsNull() && !pValor.IsEmpty() && pValor.AsString() == QLatin1String("S");
}

// A column's value in the form its reading gives; raises when it does not convert
// (and for a protected secret the key does not open).
TValorCfg Converter(const Variant &pValor, TLeituraCfg pLeitura, const QString &pNome)
{
    TValorCfg lValor;
    lValor.Valor = pValor;
    // NULL and empty count alike here, so numbers become 0 (or 255 under Nulo255) and texts become
    // empty without reaching the conversion or raising an error.
    const bool lNulo = pValor.IsNull() || pValor.IsEmpty();
    switch (pLeitura) {
    case TLeituraCfg::Flag: lValor.Bool = EhSim(pValor); break;
    case TLeituraCfg::Inteiro: lValor.Int = lNulo ? 0 : pValor.AsInteger(); break;
    case TLeituraCfg::Decimal: lValor.Float = lNulo ? 0 : pValor.AsDouble(); break;
    case TLeituraCfg::Nulo255: lValor.Int = lNulo ? 255 : pValor.AsInteger(); break;
    case TLeituraCfg::SimNao: lValor.Int = EhSim(pValor) ? tSim : tNao; break;
    // Only the time of day is kept: a date-time of 2.75 gives 0.75, which is 18:00.
    case TLeituraCfg::Hora: lValor.Float = lNulo ? 0 : Frac(pValor.AsDateTime()); break;
    case TLeituraCfg::Valor: break;
    case TLeituraCfg::Texto: lValor.Texto = lNulo ? QString() : pValor.AsString(); break;
    case TLeituraCfg::TextoMaiusculo: lValor.Texto = lNulo ? QString() : pValor.AsString().toUpper(); break;
    case TLeituraCfg::Segredo: lValor.Texto = TSysCfgSegredo::Ler(lNulo ? QString() : pValor.AsString(), pNome); break;
    }
    return lValor;
}

}  // namespace

TSysCfgLoaderDefault::TSysCfgLoaderDefault(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TSysCfgLoaderDefault::~TSysCfgLoaderDefault() = default;

TField *TSysCfgLoaderDefault::Campo(const QString &)
{
    return nullptr;
}

void TSysCfgLoaderDefault::Reportar(const std::exception &E)
{
    // Without a handler the text is not recorded either, so the same error is still reported if it
    // recurs after OnError is set.
    if (!OnError)
        return;
    const QString lTexto = QString::fromUtf8(E.what());
    if (FReportados.contains(lTexto))
        return;
    // Recorded before the handler runs, so a handler that raises or reads the same column again
    // does not cause a second report.
    FReportados.insert(lTexto);
    if (const auto *lExcecao = dynamic_cast<const Exception *>(&E))
        OnError(nullptr, *lExcecao);
    else
        OnError(nullptr, Exception(lTexto));
}

bool TSysCfgLoaderDefault::GetCampoBool(const TLinhaCfg &DataSet, const QString &FieldName, bool Default)
{
    try {
        // NULL gives false here even when Default is true; Default is returned only from the
        // catch.
        return EhSim(DataSet.Valor(FieldName));
    } catch (const std::exception &E) {
        Reportar(E);
        return Default;
    }
}

double TSysCfgLoaderDefault::GetCampoFloat(const TLinhaCfg &DataSet, const QString &FieldName)
{
    try {
        const Variant lValor = DataSet.Valor(FieldName);
        return lValor.IsNull() ? 0 : lValor.AsDouble();
    } catch (const std::exception &E) {
        Reportar(E);
        return 0;
    }
}

qint32 TSysCfgLoaderDefault::GetCampoInt(const TLinhaCfg &DataSet, const QString &FieldName)
{
    try {
        const Variant lValor = DataSet.Valor(FieldName);
        return lValor.IsNull() ? 0 : lValor.AsInteger();
    } catch (const std::exception &E) {
        Reportar(E);
        return 0;
    }
}

QString TSysCfgLoaderDefault::GetCampoStr(const TLinhaCfg &DataSet, const QString &FieldName, const QString &Default)
{
    try {
        const Variant lValor = DataSet.Valor(FieldName);
        return lValor.IsNull() ? QString() : lValor.AsString();
    } catch (const std::exception &E) {
        Reportar(E);
        return Default;
    }
}

TValorCfg TSysCfgLoaderDefault::Ler(const TLinhaCfg &pLinha, const TColunaBaseCfg &pColuna)
{
    const QString lNome = QLatin1String(pColuna.Coluna);
    // Outside the try on purpose: a failure here leaves LerColunas midway, with the earlier
    // columns already assigned to the node.
    if (pColuna.Direta)
        return Converter(pLinha.Valor(lNome), pColuna.Leitura, lNome);
    try {
        return Converter(pLinha.Valor(lNome), pColuna.Leitura, lNome);
    } catch (const std::exception &E) {
        Reportar(E);
        TValorCfg lPadrao;
        lPadrao.Bool = pColuna.PadraoFlag;
        lPadrao.Texto = QString::fromUtf8(pColuna.PadraoTexto);
        lPadrao.Valor = Variant::Null();
        // A column that fails under these readings gets the same number as a NULL one: 255 or
        // tNao.
        if (pColuna.Leitura == TLeituraCfg::Nulo255)
            lPadrao.Int = 255;
        else if (pColuna.Leitura == TLeituraCfg::SimNao)
            lPadrao.Int = tNao;
        return lPadrao;
    }
}
