/*
 * Builds the query over the stored XML rows and turns two of its code columns into captions.
 * RetornaSQL adds the "where" only when RetornaFiltro returns conditions, and orders the rows by
 * ID. After opening, AfterOpenDtSet hooks FieldGetText to those columns and reads the result to
 * its end.
 */
#include "TCns_NotaFiscalNFE.h"

#include "TAbsMemDataSet.h"
#include "TField.h"
#include "TNFETipos.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"

QString TCns_NotaFiscalNFE::RetornaSQL()
{
    QString lSQL = QStringLiteral("select\r NtNfe.*\rfrom NOTA_FISCAL_NFE NtNfe\r");
    const QString lFiltro = RetornaFiltro();
    if (!lFiltro.isEmpty())
        lSQL += QStringLiteral("where ") + lFiltro;
    return lSQL + QStringLiteral("\rorder by NtNfe.ID");
}

QString TCns_NotaFiscalNFE::RetornaFiltro()
{
    QString lFiltro;
    if (FId != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("NtNfe.ID"), double(FId), Igual);
    if (FNotaFiscalId != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("NtNfe.FK_NOTA_FISCAL"), double(FNotaFiscalId), Igual);
    if (FNotaFiscalCorrecaoId != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("NtNfe.FK_NOTA_FISCAL_CORRECAO"), double(FNotaFiscalCorrecaoId),
                                Igual);
    // The numbers are TNFEXmlTipo ordinals: 1 is the own cancellation, 5 the own correction
    // letter. With every flag false the condition on 5 is still added; only FDesativaFiltrosTipo
    // removes it, for instance to find a letter by its ID alone.
    if (!FDesativaFiltrosTipo) {
        if (FCancelada)
            TPZ_DataBase::Filtro(lFiltro, QStringLiteral("NtNfe.XML_TIPO = 1"));
        if (FNaoCancelada)
            TPZ_DataBase::Filtro(lFiltro, QStringLiteral("NtNfe.XML_TIPO <> 1"));
        TPZ_DataBase::Filtro(lFiltro, FCartaCorrecao ? QStringLiteral("NtNfe.XML_TIPO = 5")
                                                     : QStringLiteral("NtNfe.XML_TIPO <> 5"));
    }
    return lFiltro;
}

void TCns_NotaFiscalNFE::LimpaFiltro()
{
    FId = 0;
    FNotaFiscalId = 0;
    FNotaFiscalCorrecaoId = 0;
    FCancelada = false;
    FNaoCancelada = false;
    FCartaCorrecao = false;
    FDesativaFiltrosTipo = false;
}

void TCns_NotaFiscalNFE::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    for (const char *lNome : {"XML_TIPO", "AMBIENTE"}) {
        if (TField *f = DtSet()->FindField(QLatin1String(lNome))) {
            f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
                FieldGetText(Sender, Text, DisplayText);
            };
            // The columns hold numbers but show captions, so they are aligned as text.
            f->SetAlignment(taLeftJustify);
        }
    }
    // Every row fetched now, so counts and grids see the whole result.
    DtSet()->Last();
    // Last leaves the cursor on the final row, so it goes back to the start for the caller.
    DtSet()->First();
}

void TCns_NotaFiscalNFE::FieldGetText(TField *Sender, QString &Text, bool DisplayText)
{
    (void)DisplayText;
    // Code 0 has a caption of its own in both lists, so a null must be told apart before the
    // number is read.
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    // Field names are compared without regard to case; a field with another name keeps the text it
    // came with.
    if (Sender->FieldName().compare(QLatin1String("XML_TIPO"), Qt::CaseInsensitive) == 0)
        Text = LegendaNFEXmlTipo(Sender->AsInteger());
    else if (Sender->FieldName().compare(QLatin1String("AMBIENTE"), Qt::CaseInsensitive) == 0)
        Text = LegendaNFEAmbiente(Sender->AsInteger());
}
