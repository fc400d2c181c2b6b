/*
 * Maintains a grade's percentage discounts in PEDIDO_GRADE_DESCONTO, one row per company and
 * period. The select reads a single TIPO and new rows receive that same type, so the rows in
 * memory are comparable with one another. Texts shown for TIPO and STATUS are converted by
 * position in their lists. Before a post the row is checked by itself and then, through
 * ValidarConflito, against the other loaded rows.
 */
#include "produto/TCad_ProdutoGradeDesconto.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TDadosGerais.h"
#include "TPZ_Sistema.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "enums/TTipoLookup.h"
#include "enums/TVendaDescontoTipo.h"
#include "uT_TipoComumException.h"
#include "ListasComuns.h"

namespace {

const QStringList &kStatus = TextosAtivoInativo();
// Both the defaults of a new row and the weekly check walk this list, so the two always cover the
// same seven columns.
const char *const kDias[] = {"CHK_DOMINGO", "CHK_SEGUNDA", "CHK_TERCA", "CHK_QUARTA",
                             "CHK_QUINTA",  "CHK_SEXTA",   "CHK_SABADO"};

// A date of the row, 0 when empty, as the periods are compared.
double Dia(const Variant &v)
{
    // An empty date becomes 0, which ValidarConflito reads as "no date"; the rest are compared as
    // plain numbers.
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsDouble();
}

bool Entre(double x, double pInicio, double pFim)
{
    // Both ends count, so two periods that merely share a day overlap.
    return x >= pInicio && x <= pFim;
}

}  // namespace

const QStringList &TCad_ProdutoGradeDesconto::Tipos()
{
    // The position is the stored TIPO, counted from 0: "Leve X pague Y" is 0 and "Valor de
    // Desconto" is 7. New texts belong at the end, since inserting or reordering would change the
    // meaning of stored rows.
    static const QStringList kTipos = {
        S("Leve X pague Y"),
        S("Acima de X produtos, desconto de Y"),
        S("Acima de X produtos, troca tabela"),
        S("Percentual de Desconto E-Commerce"),
        S("Percentual de Desconto"),
        S("Acima de X variedades de produto, troca a tabela"),
        S("Acima de X quantidade total de produtos, troca a tabela"),
        S("Valor de Desconto"),
        S("Acima de X valor do pedido, troca a tabela"),
        S("Percentual de Desconto por Tabela de Preço"),
        S("Leve X pague Y - Por grade de produtos"),
        S("Compre produto X ganhe produto Y E-Commerce"),
        S("Multiproduto - Leve X Pague Y"),
        S("Multiproduto - Preço Fixo"),
        S("Multiproduto - Presente Adicional"),
        S("Multiproduto - Desconto Adicional"),
        S("Multiproduto - Desconto de X a cada Y Produtos"),
        S("Multiproduto - Desconto Fixo"),
        S("Multiproduto - Desconto X acima de Y Produtos"),
        S("Multiproduto - Desconto X acima de Y Produtos - ECommerce"),
    };
    return kTipos;
}

void TCad_ProdutoGradeDesconto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_GRADE"), S("ID")});
    DefTabela().TableName = S("PEDIDO_GRADE_DESCONTO");
    DefTabela().Generator = S("GEN_PEDIDO_GRADE_DESCONTO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_GRADE");
    // The type is fixed in the text of the query while the grade stays a parameter. A row posted
    // with another type would not come back on the next load.
    DefTabela().SQL_Select = S("select PD.*, GR.DESCRICAO LKP_PRODUTO, CAD.FANTASIA LKP_EMPRESA\r"
                               "from PEDIDO_GRADE_DESCONTO PD\r"
                               "left join PRODUTO_GRADE GR on (GR.ID = PD.FK_GRADE)\r"
                               "left join CADASTRO CAD on (CAD.ID = PD.FK_EMPRESA and CAD.STATUS = 1)\r"
                               "where (PD.TIPO = %1) and (PD.FK_GRADE = :FK_GRADE)")
                                 .arg(kPercentualDesconto);
    // The STATUS condition repeats the one in the select's join; the lookup also requires the
    // record to be marked as a company.
    AddLookup(S("CADASTRO"), S("ID"), S("FANTASIA"), S("FK_EMPRESA"), S("LKP_EMPRESA"), ftString, 80,
              S("(CHK_EMPRESA = 'S') and (STATUS = %1)").arg(1), true, TpLk_Empresa);
    AddLookup(S("PRODUTO_GRADE"), S("ID"), S("DESCRICAO"), S("FK_GRADE"), S("LKP_PRODUTO"), ftString, 80, {}, true);
}

void TCad_ProdutoGradeDesconto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    for (const char *c : {"TIPO", "STATUS"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    for (const char *c : {"HORA_INICIAL", "HORA_FINAL"})
        Campo(S(c))->SetEditMask(S("99:99;1;_"));
}

void TCad_ProdutoGradeDesconto::DataSetNewRecord(TDataSet *d)
{
    // Without a current company the field stays empty, and DataSetBeforePost asks for one.
    if (DadosGerais && DadosGerais->EmpresaID() != 0)
        d->FieldByName(S("FK_EMPRESA"))->SetAsInteger(DadosGerais->EmpresaID());
    d->FieldByName(S("UTILIZA_SEMANAL"))->SetAsString(S("N"));
    for (const char *c : kDias)
        d->FieldByName(S(c))->SetAsString(S("N"));
    d->FieldByName(S("HORA_INICIAL"))->SetAsString(S("00:00:00"));
    d->FieldByName(S("HORA_FINAL"))->SetAsString(S("00:00:00"));
    d->FieldByName(S("STATUS"))->SetAsInteger(0);
    // Must be the type that the select filters by.
    d->FieldByName(S("TIPO"))->SetAsInteger(kPercentualDesconto);
    d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
}

void TCad_ProdutoGradeDesconto::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    const QStringList &lTextos = Sender->FieldName().toUpper() == S("TIPO") ? Tipos() : kStatus;
    const int i = Sender->AsInteger();
    // A code outside the list is shown as its number rather than hidden: TIPO has texts for 0 to
    // 19, so 20 would appear as "20".
    Text = i >= 0 && i < lTextos.size() ? lTextos[i] : Sender->AsString();
}

void TCad_ProdutoGradeDesconto::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QStringList &lTextos = Sender->FieldName().toUpper() == S("TIPO") ? Tipos() : kStatus;
    // Reverses FieldGetText by position. The text has to match the list entry exactly, including
    // upper and lower case.
    Sender->SetAsInteger(int(lTextos.indexOf(Text)));
}

void TCad_ProdutoGradeDesconto::DataSetBeforePost(TDataSet *d)
{
    // Deletions and posts outside normal editing are let through unchecked.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    if (F("FK_EMPRESA")->IsNull())
        throw TExceptionValidacao(S("Selecione a Empresa!"));
    // A weekly discount with no day marked would never apply, so at least one of the seven flags
    // must be S. The flags are ignored when UTILIZA_SEMANAL is not S.
    if (F("UTILIZA_SEMANAL")->AsString() == S("S")) {
        bool lAlgum = false;
        for (const char *c : kDias)
            lAlgum = lAlgum || F(c)->AsString() == S("S");
        if (!lAlgum)
            throw TExceptionValidacao(S("Para desconto semanal é necessário marcar pelo menos um dia da semana!"));
    }
    TSysCfgGeral *g = GSysCfg() && GSysCfg()->Carregado ? GSysCfg()->Geral() : nullptr;
    // Only a warning: the discount is still saved when the sales settings use another kind of
    // discount, and nothing is said when the settings are not loaded.
    if (g && g->Venda() && g->Venda()->VendaDesconto != TVendaDescTP_DescontoAutomatico)
        TPortaMensagem::Avisar(S("Para que os descontos sejam efetuados, é necessário configurar nos parametros a opção:\r"
                                 "Desconto na Venda (Por Desconto Automático)!"));
    // Zero and empty are refused too, not just negative values.
    if (F("PRODUTO_DESCONTO")->IsNull() || F("PRODUTO_DESCONTO")->AsFloat() <= 0)
        throw TExceptionValidacao(S("Desconto não pode ser menor que 0!"));
    // Runs after the row's own checks, so the company it compares by is known to be filled.
    ValidarConflito(this);
    if (F("UUID")->IsNull())
        F("UUID")->SetAsString(TPZ_Sistema::GetUID(true));
}

void TCad_ProdutoGradeDesconto::ValidarConflito(TCad_ProdutoGradeDesconto *pDesconto)
{
    TAbsDtSet *d = pDesconto->DtSet();
    if (d->FieldByName(S("TIPO"))->AsInteger() != kPercentualDesconto)
        return;
    const auto Col = [d](const char *c) { return d->FieldByName(S(c))->Index(); };
    const Variant lEmpresa = d->FieldByName(S("FK_EMPRESA"))->AsVariant();
    const double lInicio = Dia(d->FieldByName(S("DATA_INICIO"))->AsVariant());
    const double lFim = Dia(d->FieldByName(S("DATA_FINAL"))->AsVariant());
    // The other rows as the grid shows them, read without moving: the row being
    // edited is the current one; a row being inserted is not among them yet.
    const int lAtual = d->State() == dsEdit ? d->RecNo() - 1 : -1;
    for (int i = 0; i < d->RecordCount(); ++i) {
        if (i == lAtual)
            continue;
        const Variant lOutra = d->ValueAt(i, Col("FK_EMPRESA"));
        // Only rows of the same company compete. The null states are compared first, so two empty
        // companies match and an empty one never equals a filled one.
        if (lOutra.IsNull() != lEmpresa.IsNull() || (!lOutra.IsNull() && lOutra.AsInteger() != lEmpresa.AsInteger()))
            continue;
        const double lOutroInicio = Dia(d->ValueAt(i, Col("DATA_INICIO")));
        const double lOutroFim = Dia(d->ValueAt(i, Col("DATA_FINAL")));
        // Stays true when the edited row has no dates at all, since a discount without a period
        // meets every other one.
        bool lConflito = true;
        if (lInicio != 0 || lFim != 0)
            lConflito = (lOutroInicio == 0 && lOutroFim == 0) || Entre(lOutroInicio, lInicio, lFim) ||
                        Entre(lOutroFim, lInicio, lFim) || Entre(lInicio, lOutroInicio, lOutroFim) ||
                        Entre(lFim, lOutroInicio, lOutroFim);
        const Variant lStatus = d->ValueAt(i, Col("STATUS"));
        // Only a row with STATUS 0 blocks the post; rows with another status or none may overlap
        // freely.
        if (lConflito && !lStatus.IsNull() && lStatus.AsInteger() == 0)
            throw TExceptionValidacao(S("Já existe um desconto global configurado para esta grade"));
    }
}
