/*
 * Fills a per-state table with its missing rows and checks the name in its header. InsereEstados
 * goes through the codes and zeroed columns that the derived class supplies, between two hooks it
 * may override.
 */
#include "tributacao/TCad_TabelaUF.h"

#include "TAbsDtSet.h"
#include "TPZ_DataBase.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"

QStringList TCad_TabelaUF::Codigos() const
{
    return TPZ_Validacao::ListaUF() + QStringList{QStringLiteral("NC")};
}

bool TCad_TabelaUF::PostDoOperador() const
{
    return DtSet()->Status() == DtSetSt_Browsing && DtSet()->RegStatus() != RegSt_Deleting;
}

void TCad_TabelaUF::InsereEstados()
{
    TAbsDtSet *d = DtSet();
    AntesDeInserirEstados();
    try {
        for (const QString &lCodigo : Codigos()) {
            // Codes already present are skipped with their rates untouched.
            if (d->Locate(QStringLiteral("UF"), Variant(lCodigo)))
                continue;
            d->Append();
            d->FieldByName(QStringLiteral("UF"))->SetAsString(lCodigo);
            for (const QString &lCampo : CamposZerados())
                d->FieldByName(lCampo)->SetAsFloat(0);
            d->Post();
        }
    } catch (...) {
        // The closing hook runs on failure too, so it always pairs with AntesDeInserirEstados once
        // that has returned; the exception then continues.
        DepoisDeInserirEstados();
        throw;
    }
    DepoisDeInserirEstados();
}

void TCad_TabelaUFCabecalho::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) {
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        TField *lNome = d->FieldByName(CampoNome());
        // Trimming comes before the validation, so a name of blanks reaches it empty.
        if (!lNome->IsNull())
            lNome->SetAsString(lNome->AsString().trimmed());
        TPZ_DataBase::FieldValid(lNome, QStringLiteral("Digite uma descrição!"), true);
    };
}
