/*
 * Edits and searches the product fiscal groups, whose STATUS is stored as a number and shown as
 * text. Before a post it requires a description, refuses to deactivate a group that an active
 * company uses, and warns when a group comes back into use. The search joins whichever filters are
 * filled in and sorts by description.
 */
#include "tributacao/TCad_ProdutoFiscalGrupo.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TPZ_DataBase.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "ListasComuns.h"

namespace {

// These are both the stored STATUS values and the positions in the list of texts, so the list's
// order may not change.
constexpr int kAtivo = 0;
constexpr int kInativo = 1;

const QStringList &TextosStatus()
{
    return TextosAtivoInativo();
}

}  // namespace

void TCad_ProdutoFiscalGrupo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("PRODUTO_FISCAL_GRUPO");
    DefTabela().Generator = QStringLiteral("GEN_PRODUTO_FISCAL_GRUPO");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select * from PRODUTO_FISCAL_GRUPO where ID = :ID");
}

void TCad_ProdutoFiscalGrupo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TField *lStatus = DtSet()->FieldByName(QStringLiteral("STATUS"));
    lStatus->OnGetText = [this](TField *s, QString &t, bool d) { FieldGetText(s, t, d); };
    lStatus->OnSetText = [this](TField *s, const QString &t) { FieldSetText(s, t); };
    // A load, a send or a deletion is let through; the checks apply to edits made while browsing.
    DtSet()->BeforePost = [this](TDataSet *d) {
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        TField *lDescricao = d->FieldByName(QStringLiteral("DESCRICAO"));
        if (lDescricao->IsNull() || lDescricao->AsString().trimmed().isEmpty())
            throw TExceptionValidacao(QStringLiteral("O campo descrição não pode ficar em branco!"));
        TField *lStatus = d->FieldByName(QStringLiteral("STATUS"));
        const qint32 lID = d->FieldByName(QStringLiteral("ID"))->AsInteger();
        if (!lStatus->IsNull() && lStatus->AsInteger() == kInativo) {
            // Counts the active companies linked to this group; one is enough to refuse. The 1 in
            // C.STATUS belongs to CADASTRO, where it stands for active as the message says, the
            // opposite of this table's kInativo. A null result counts as 0.
            const int lEmpresas = TPZ_Numeric::VariantToInt(
                DefTabela().DataBase->GetLookup(Variant(lID), QStringLiteral("CF.FK_PRODUTO_FISCAL_GRUPO"),
                                                QStringLiteral("CADASTRO_FISCAL CF inner join CADASTRO C on "
                                                               "(C.ID = CF.FK_CADASTRO)"),
                                                QStringLiteral("count(*)"),
                                                QStringLiteral("C.CHK_EMPRESA = 'S' and C.STATUS = 1"), Transaction(),
                                                false),
                0);
            if (lEmpresas > 0)
                throw TExceptionValidacao(QStringLiteral("Não é possível inativar este Grupo Fiscal pois o mesmo está "
                                                         "vinculado com uma empresa ativa!"));
        }
        // Warns only when an edit takes STATUS from 1 to 0. An old null counts as active and gives
        // no warning, and the post goes on after the message.
        if (d->State() == dsEdit && !lStatus->IsNull() && lStatus->AsInteger() == kAtivo &&
            TPZ_Numeric::VariantToInt(lStatus->OldValue(), kAtivo) == kInativo)
            TPortaMensagem::Avisar(QStringLiteral(
                "O Grupo Fiscal foi ativo novamente. \rÉ recomendado revisar as informações fiscais no cadastro de "
                "produto, pois se o Grupo Fiscal \rficou muito tempo inativo as informações podem estar inconsistentes!"));
    };
}

void TCad_ProdutoFiscalGrupo::FieldGetText(TField *Sender, QString &Text, bool)
{
    // Null becomes -1, which like any other unknown number shows as empty text and never reaches
    // at() as an index.
    const int i = Sender->IsNull() ? -1 : Sender->AsInteger();
    Text = (i == kAtivo || i == kInativo) ? TextosStatus().at(i) : QString();
}

void TCad_ProdutoFiscalGrupo::FieldSetText(TField *Sender, const QString &Text)
{
    // Leaving an empty field empty must not write to it, so null stays null. Otherwise the text's
    // position is stored: "Inativo" gives 1.
    if (Text.isEmpty() && Sender->IsNull())
        return;
    Sender->SetAsInteger(int(TextosStatus().indexOf(Text)));
}

QString TCns_ProdutoFiscalGrupo::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    // The word "where" is added only when there is a condition, since with no filter filled in the
    // select must stand without it.
    return QStringLiteral("select * from PRODUTO_FISCAL_GRUPO") +
           (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) + QStringLiteral("\norder by DESCRICAO");
}

QString TCns_ProdutoFiscalGrupo::RetornaFiltro()
{
    QString lFiltro;
    if (FID != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("ID"), double(FID), Igual);
    // Only 0 and 1 filter; 255 and the rest mean any status.
    if (FStatus == kAtivo || FStatus == kInativo)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("STATUS"), double(FStatus), Igual);
    if (!FDescricao.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("DESCRICAO"), FDescricao, Contem);
    // The same typed text is tried on both columns, as an exact ID and as a piece of the
    // description; the two lists run in parallel.
    if (!FFiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(lFiltro, FFiltroPadrao, {QStringLiteral("ID"), QStringLiteral("DESCRICAO")},
                                     {IgualA, Contem});
    return lFiltro;
}

void TCns_ProdutoFiscalGrupo::LimpaFiltro()
{
    FID = 0;
    // The cleared value cannot be 0, which would search for active groups only.
    FStatus = 255;
    FDescricao.clear();
    FFiltroPadrao.clear();
}
