/*
 * Maintains payment terms with their day rows and offers two readers over them: one lists the days
 * of a term, the other searches the terms. Coded fields are shown and typed as texts through lists
 * shared by field name. A term can be saved only when its detail has a day, which is either
 * entered by hand or filled in by GerarDiasIguais. The readers build their SQL from public filter
 * members, whose neutral values add no condition.
 */
#include "financeiro/TCad_FaturaPrazo.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "financeiro/uT_Financeiro.h"
#include "uT_TipoComumException.h"

namespace {

// Finds the text list of a coded field by its name, ignoring case, and returns null for other
// fields. The handlers in CreateAfter dereference the result unchecked, so a field added to the
// loop there needs its entry in this table too.
const QStringList *ListaDoCampo(const TField *f)
{
    using namespace FinanceiroTextos;
    static const struct {
        const char *Campo;
        const QStringList &(*Lista)();
    } kListas[] = {{"TIPO", PrazoTipo},           {"TIPO_BAIXA", PrazoTipoBaixa}, {"STATUS", PrazoStatus},
                   {"TIPO_CONTA", PrazoTipoConta}, {"VENCIMENTO", PrazoVencimento},
                   {"TIPO_AVISTA_APRAZO", PrazoAvistaAprazo}};
    for (const auto &l : kListas)
        if (f->FieldName().compare(QLatin1String(l.Campo), Qt::CaseInsensitive) == 0)
            return &l.Lista();
    return nullptr;
}

}  // namespace

void TCad_FaturaPrazo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("FATURA_PRAZO");
    DefTabela().Generator = S("GEN_FATURA_PRAZO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select = S("select * from FATURA_PRAZO where ID = :ID");
}

void TCad_FaturaPrazo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    for (const char *c : {"TIPO", "TIPO_BAIXA", "STATUS", "TIPO_CONTA", "VENCIMENTO", "TIPO_AVISTA_APRAZO"}) {
        TField *f = Campo(S(c));
        // The handler captures nothing and finds its list from Sender, so one body serves all six
        // fields.
        f->OnGetText = [](TField *Sender, QString &Text, bool) {
            Text = FinanceiroTextos::TextoDoCodigo(*ListaDoCampo(Sender), Sender);
        };
        f->OnSetText = [](TField *Sender, const QString &Text) {
            FinanceiroTextos::CodigoDoTexto(*ListaDoCampo(Sender), Sender, Text);
        };
    }
    Campo(S("VALOR_MINIMO"))->SetDisplayFormat(S(",0.00"));
}

// Returns the last day entity owned by this term, or null when none was created; callers must
// check for null.
TBaseSistema *TCad_FaturaPrazo::Dias() const
{
    const auto l = ComponentsOf<TCad_FaturaPrazoDia>();
    return l.isEmpty() ? nullptr : l.last();
}

void TCad_FaturaPrazo::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    // The defaults leave TIPO at 0, so GerarDiasIguais does nothing on a new term until TIPO is
    // set to 1.
    for (const char *c : {"TIPO", "TIPO_BAIXA", "STATUS", "TIPO_CONTA", "VENCIMENTO", "TIPO_AVISTA_APRAZO"})
        Campo(S(c))->SetAsInteger(0);
    Campo(S("DIA_VENCIMENTO"))->SetAsInteger(1);
    Campo(S("QTD_PARCELA"))->SetAsInteger(1);
    Campo(S("VENCIMENTO_DIA_UTIL"))->SetAsString(S("N"));
}

void TCad_FaturaPrazo::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TBaseSistema *d = Dias();
    // The order of the tests matters: the detail must exist and hold a row before DIA is read. DIA
    // is read from the row the cursor stands on, not from every row.
    if (!d || d->DtSet()->IsEmpty() || d->Campo(S("DIA"))->AsString().isEmpty())
        throw TExceptionValidacao(S("É necessário informar pelo menos uma descrição de dia(s)."));
    ExigirCampo(!Campo(S("DESCRICAO"))->AsString().isEmpty(), Campo(S("DESCRICAO")),
                S("Campo Descrição não pode estar em branco!"));
}

void TCad_FaturaPrazo::GerarDiasIguais()
{
    TBaseSistema *d = Dias();
    // Only TIPO 1 with VENCIMENTO 0 has generated days. In other cases the rows already entered
    // stay as they are.
    if (!d || Campo(S("TIPO"))->AsInteger() != 1 || Campo(S("VENCIMENTO"))->AsInteger() != 0)
        return;
    // Goes back to the first row before each deletion, so the loop doesn't depend on where the
    // cursor lands after Excluir.
    while (!d->DtSet()->IsEmpty()) {
        d->DtSet()->First();
        d->Excluir();
    }
    // Zero in either field becomes 1 and is written back to the term, so the term and its rows
    // agree.
    if (Campo(S("DIA_VENCIMENTO"))->AsInteger() == 0)
        Campo(S("DIA_VENCIMENTO"))->SetAsInteger(1);
    if (Campo(S("QTD_PARCELA"))->AsInteger() == 0)
        Campo(S("QTD_PARCELA"))->SetAsInteger(1);
    // With DIA_VENCIMENTO 10 and QTD_PARCELA 3 this adds three rows of day 10. A negative quantity
    // adds none, and DataSetBeforePost then refuses the term for lack of a day.
    for (int i = 0; i < Campo(S("QTD_PARCELA"))->AsInteger(); ++i) {
        d->Incluir();
        d->Campo(S("DIA"))->SetAsInteger(Campo(S("DIA_VENCIMENTO"))->AsInteger());
        d->Gravar();
    }
}

void TCad_FaturaPrazoDia::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_FATURA_PRAZO"), S("ID")});
    DefTabela().TableName = S("FATURA_PRAZO_DIA");
    DefTabela().Generator = S("GEN_FATURA_PRAZO_DIA");
    DefTabela().GeneratorField = S("ID");
    // Links the detail to its term: the term's ID fills FK_FATURA_PRAZO, which is also the
    // select's parameter and the first part of the key.
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_FATURA_PRAZO");
    DefTabela().SQL_Select =
        S("select * from FATURA_PRAZO_DIA where FK_FATURA_PRAZO = :FK_FATURA_PRAZO Order By DIA");
}

QString TCns_FaturaPrazoDia::RetornaSQL() const
{
    QString s = S("select FPD.DIA from FATURA_PRAZO_DIA FPD inner join FATURA_PRAZO FP on (FPD.FK_FATURA_PRAZO = FP.ID)");
    // With Pagamento 0 the condition is left out and the days of every term are returned. Abrir
    // repeats this test, because the parameter exists only when the condition does.
    if (Pagamento != 0)
        s += S("\rwhere FP.ID = :PAGAMENTO");
    // For days entered as 30 and then 10, OrdemID returns 30, 10; without it the result is 10, 30.
    s += OrdemID ? S("\rorder by FPD.ID") : S("\rorder by FPD.DIA");
    return s;
}

std::vector<int> TCns_FaturaPrazoDia::Abrir(TAbsTransaction *pTrans)
{
    std::vector<int> r;
    TAbsQuery q(pTrans);
    // The text must be set before ParamByName, as the parameters come from the SQL.
    q.SQL().SetText(RetornaSQL());
    if (Pagamento != 0)
        q.ParamByName(S("PAGAMENTO")).SetAsInteger(Pagamento);
    q.Open();
    while (!q.Eof()) {
        r.push_back(q.Field(0).AsInteger());
        q.Next();
    }
    q.Close();
    return r;
}

#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

QString TCns_FaturaPrazo::RetornaSQL()
{
    const QString f = RetornaFiltro();
    return S("select * from FATURA_PRAZO") + (f.isEmpty() ? QString() : S("\nwhere ") + f) + S("\norder by \"ID\"");
}

QString TCns_FaturaPrazo::RetornaFiltro()
{
    QString f;
    if (ID != 0)
        TPZ_DataBase::FiltraNro(f, S("ID"), double(ID), Igual);
    if (!Descricao.isEmpty())
        TPZ_DataBase::FiltraStr(f, S("DESCRICAO"), Descricao, Contem);
    // Zero is a real code here, so "no filter" needs a value outside the range, such as the
    // default -1. The same holds for TipoConta below.
    if (Status == 0 || Status == 1)
        TPZ_DataBase::FiltraNro(f, S("STATUS"), double(Status), Igual);
    if (TipoConta >= 0 && TipoConta <= 2)
        TPZ_DataBase::FiltraNro(f, S("TIPO_CONTA"), double(TipoConta), Igual);
    // One typed text is tried on two fields: as an exact ID and as a part of the description.
    if (!FiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(f, FiltroPadrao, {S("ID"), S("DESCRICAO")}, {IgualA, Contem});
    return f;
}

void TCns_FaturaPrazo::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    // FindField returns null for a missing column, where the handler is simply not set.
    if (TField *f = DtSet()->FindField(S("TIPO")))
        f->OnGetText = [](TField *Sender, QString &Text, bool) {
            Text = FinanceiroTextos::TextoDoCodigo(FinanceiroTextos::PrazoTipo(), Sender);
        };
}

void TCns_FaturaPrazo::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    // Back to -1 and not 0, which would restrict the next search to active terms.
    Status = -1;
    FiltroPadrao.clear();
}
