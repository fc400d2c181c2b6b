/*
 * Loads, edits and checks a sale list and its products as a master and detail pair over
 * PRODUTO_LISTA and PRODUTO_LISTA_ITEM. The create steps set up the select, the lookups and the
 * extra total fields, then hook the dataset events to virtual methods that a derived kind may
 * override. An item reaches its list through Owner(): it takes the price table from there and adds
 * its quantity and value back into the list's totals. The record events act only while the dataset
 * is in DtSetSt_Browsing and leave the row alone in other states.
 */
#include "pedido/uTOtr_ListaVenda.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TField.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/T_ProdutoCaixaUtil.h"
#include "uT_TipoComumException.h"
#include "enums/TErroInternoMsg.h"
#include "enums/TOrdemLista.h"
#include "enums/TTipoLookup.h"
#include "ListasComuns.h"

namespace {

// Null while the configuration or its general section is not there, so callers test the result and
// fall back to no ordering and no package codes.
TSysCfgGeralVenda *Venda()
{
    return GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda() : nullptr;
}

// Chains onto OnBeforeCreateFields instead of replacing it: the handler already set runs first,
// then the missing names are added. The names are copied into a QStringList because the lambda
// runs after this call has returned, when the initializer list is gone.
void AdicionarCampos(TAbsDtSet *d, std::initializer_list<const char *> pCampos)
{
    const auto lAnterior = d->OnBeforeCreateFields;
    const QStringList lNomes = [&] {
        QStringList l;
        for (const char *c : pCampos)
            l << S(c);
        return l;
    }();
    d->OnBeforeCreateFields = [lAnterior, lNomes](TAbsDtSet *s) {
        if (lAnterior)
            lAnterior(s);
        // A column the select already returned keeps its own definition; a second one of the same
        // name would clash.
        for (const QString &n : lNomes)
            if (!s->FieldDefs().Find(n))
                s->FieldDefs().Add(n, ftFloat, 0, false);
    };
}

}  // namespace

// ---- the list ----

QString TOtr_ListaVenda::Selecao() const
{
    // The inner select groups by list and price table and is joined on the list's own table, so
    // only prices of that table count. Three units at 10.00 give TOTAL_PRODUTO 30.00, and a 10
    // percent discount gives TOTAL_LIQUIDO 27.00. A product without a price in the table adds to
    // neither total, and a list with no priced item gets null totals. Only %1 is filled here; :ID
    // stays a parameter.
    return S("select LST.*, TP.DESCRICAO LKP_TABELA_PRECO, EMP.FANTASIA LKP_EMPRESA,\r"
             "  TOT.TOTAL_QUANTIDADE, TOT.TOTAL_PRODUTO,\r"
             "  TOT.TOTAL_PRODUTO - TOT.TOTAL_PRODUTO * coalesce(LST.DESCONTO_PERCENTUAL, 0) / 100 TOTAL_LIQUIDO,\r"
             "  ESC.DESCRICAO LKP_CADASTRO_ESCOLA, SER.DESCRICAO LKP_SERIE\r"
             "from PRODUTO_LISTA LST\r"
             "left join TABELA_PRECO TP on (TP.ID = LST.FK_TABELA_PRECO)\r"
             "left join CADASTRO EMP on (EMP.ID = LST.FK_EMPRESA)\r"
             "left join (select LIT.FK_PRODUTO_LISTA, PP.FK_TABELA_PRECO, sum(LIT.QUANTIDADE) TOTAL_QUANTIDADE,\r"
             "    sum(cast(LIT.QUANTIDADE * PP.VALOR as double precision)) TOTAL_PRODUTO\r"
             "  from PRODUTO_LISTA_ITEM LIT inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = LIT.FK_PRODUTO)\r"
             "  group by 1, 2) TOT on (TOT.FK_PRODUTO_LISTA = LST.ID and TOT.FK_TABELA_PRECO = LST.FK_TABELA_PRECO)\r"
             "left join CADASTRO_ESCOLA ESC on (ESC.ID = LST.FK_CADASTRO_ESCOLA)\r"
             "left join LISTA_ESCOLAR_SERIE SER on (SER.ID = LST.FK_SERIE)\r"
             "where (LST.TIPO = %1) and (LST.ID = :ID)")
        .arg(FTipo);
}

// Each LKP_ name must match an alias in Selecao(), since the select fills on load the same field
// the lookup fills while typing.
void TOtr_ListaVenda::Lookups()
{
    AddLookup(S("TABELA_PRECO"), S("ID"), S("DESCRICAO"), S("FK_TABELA_PRECO"), S("LKP_TABELA_PRECO"), ftString, 150,
              S("(STATUS = 0)"), true, TpLk_Generico);
    AddLookup(S("CADASTRO"), S("ID"), S("FANTASIA"), S("FK_EMPRESA"), S("LKP_EMPRESA"), ftString, 150,
              S("(CHK_EMPRESA = 'S' and STATUS = 1)"), true, TpLk_Empresa);
    AddLookup(S("CADASTRO_ESCOLA"), S("ID"), S("DESCRICAO"), S("FK_CADASTRO_ESCOLA"), S("LKP_CADASTRO_ESCOLA"), ftString,
              150, QString(), true, TpLk_Generico);
    AddLookup(S("LISTA_ESCOLAR_SERIE"), S("ID"), S("DESCRICAO"), S("FK_SERIE"), S("LKP_SERIE"), ftString, 100, QString(),
              true, TpLk_Generico);
}

// Selecao() is virtual, so a derived kind puts in its own select here. FTipo is written into the
// text at this moment, so a kind with another value must set it before this runs.
void TOtr_ListaVenda::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_LISTA");
    DefTabela().Generator = S("GEN_PRODUTO_LISTA");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select = Selecao();
    Lookups();
}

void TOtr_ListaVenda::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // The select brings the first three; the two discount fields have no column there, so they
    // exist only because they are added here.
    AdicionarCampos(DtSet(), {"TOTAL_QUANTIDADE", "TOTAL_PRODUTO", "TOTAL_LIQUIDO", "TOTAL_DESCONTO", "PERCENTUAL_DESCONTO"});
}

// The lambdas call virtual methods, so an override in a derived list takes effect without hooking
// the events again. The fields exist only after the base step, which is why Campo() is not used
// earlier.
void TOtr_ListaVenda::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    for (const char *c : {"STATUS", "SITE_UTILIZA"}) {
        Campo(S(c))->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
        Campo(S(c))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    }
}

void TOtr_ListaVenda::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(S("TIPO"))->SetAsInteger(FTipo);
    // Without the session data the company and user stay empty and the record can still be
    // started.
    if (DadosGerais) {
        Campo(S("FK_EMPRESA"))->SetAsInteger(DadosGerais->EmpresaID());
        Campo(S("FK_USUARIO"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
    }
    // The default price table comes from the PARAMETROS row with ID 1. When none is set the field
    // stays empty, and DataSetBeforePost then asks the user for one.
    const Variant lTabela = Transaction()->AbsDataBase()->GetLookup(Variant(S("1")), S("1"), S("PARAMETROS"),
                                                                    S("FK_TABELA_PRECO"), QString(), nullptr, false);
    if (!Vazio(lTabela))
        Campo(S("FK_TABELA_PRECO"))->SetAsVariant(lTabela);
}

// Each failed check throws, which stops the post and leaves the record open for correction.
void TOtr_ListaVenda::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (Campo(S("DESCRICAO"))->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(S("Informe a Descrição!"));
    if (Campo(S("FK_TABELA_PRECO"))->IsNull())
        throw TExceptionValidacao(S("Informe a Tabela de Preço!"));
    TField *d = Campo(S("DESCONTO_PERCENTUAL"));
    // An empty discount becomes 0 before the range check, so the record is stored with a number
    // and not a null.
    if (d->IsNull())
        d->SetAsFloat(0);
    if (d->AsFloat() < 0)
        throw TExceptionValidacao(S("Percentual de desconto não pode ser menor que zero!"));
}

// Turns stored codes into display text. STATUS 0 or 1 is the position in TextosAtivoInativo(), and
// the range is tested before at() because an index outside the list is not allowed there; another
// number is shown as it is. For SITE_UTILIZA only the first letter counts, so a padded value still
// matches.
void TOtr_ListaVenda::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    if (Sender->FieldName().toUpper() == QLatin1String("STATUS"))
        Text = Sender->AsInteger() == 0 || Sender->AsInteger() == 1 ? TextosAtivoInativo().at(Sender->AsInteger())
                                                                     : Sender->AsString();
    else
        Text = Sender->AsString().startsWith(QLatin1Char('S')) ? S("Sim")
               : Sender->AsString().startsWith(QLatin1Char('N')) ? S("Não")
                                                                 : Sender->AsString();
}

// The way back from FieldGetText, using the same list so that position and text agree. For
// SITE_UTILIZA a text other than Sim or Não leaves the field unchanged.
void TOtr_ListaVenda::FieldSetText(TField *Sender, const QString &Text)
{
    // Leaving an empty field empty must not write to it, so a null stays null.
    if (Sender->IsNull() && Text.isEmpty())
        return;
    if (Sender->FieldName().toUpper() == QLatin1String("STATUS"))
        Sender->SetAsInteger(int(TextosAtivoInativo().indexOf(Text)));
    else if (Text == S("Sim"))
        Sender->SetAsString(S("S"));
    else if (Text == S("Não"))
        Sender->SetAsString(S("N"));
}

// ---- its items ----

void TOtr_ListaVendaItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_LISTA_ITEM");
    DefTabela().Generator = S("GEN_PRODUTO_LISTA_ITEM");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_LISTA");
    TSysCfgGeralVenda *v = Venda();
    // Each clause starts with its own line break because it is glued to the end of the where
    // clause. With no configuration or another setting the rows come in whatever order the
    // database gives.
    const QString lOrdem = !v                                      ? QString()
                           : v->OrdemLista == TOrdmLst_Alfabetica  ? S("\rORDER BY PROD.DESCRICAO")
                           : v->OrdemLista == TOrdmLst_PorSequencia ? S("\rORDER BY LIT.SEQUENCIA")
                                                                    : QString();
    DefTabela().SQL_Select = S("select LIT.*, PROD.DESCRICAO LKP_PRODUTO, PROD.STATUS LKP_PRODUTO_STATUS,\r"
                               "  CB.CODIGO_BARRA LKP_CODIGO_BARRA, PROD.SITE_UTILIZA LKP_SITE_UTILIZA,\r"
                               "  PROD.REFERENCIA LKP_REFERENCIA, UN.SIGLA LKP_Unidade\r"
                               "from PRODUTO_LISTA_ITEM LIT\r"
                               "left join PRODUTO PROD on (PROD.ID = LIT.FK_PRODUTO)\r"
                               "left join PRODUTO_CODIGO_BARRA CB on (CB.ID = LIT.FK_PRODUTO_COD_BARRA)\r"
                               "left join PRODUTO_UNIDADE UN on (UN.ID = PROD.FK_PRODUTO_UNIDADE)\r"
                               "where LIT.FK_PRODUTO_LISTA = :FK_PRODUTO_LISTA") +
                             lOrdem;
    // Shortens the calls below: table, key column, result column, source field, target field,
    // type, size, condition and the required flag.
    const auto L = [this](const char *t, const char *k, const char *c, const char *fk, const char *r, TFieldType tp,
                          int n, const char *cond, bool req) {
        AddLookup(S(t), S(k), S(c), S(fk), S(r), tp, n, S(cond), req, TpLk_Generico);
    };
    L("PRODUTO", "ID", "DESCRICAO", "FK_PRODUTO", "LKP_PRODUTO", ftString, 80, "STATUS = 0", true);
    L("PRODUTO_CODIGO_BARRA", "ID", "CODIGO_BARRA", "FK_PRODUTO_COD_BARRA", "LKP_CODIGO_BARRA", ftString, 50, "", true);
    // Reverse of the line above: a typed bar code finds its ID, and the next lookup goes from that
    // ID to the product. LKP_REFERENCIA has the same kind of pair, so a product can be entered by
    // code or by reference.
    L("PRODUTO_CODIGO_BARRA", "CODIGO_BARRA", "ID", "LKP_CODIGO_BARRA", "FK_PRODUTO_COD_BARRA", ftInteger, 0, "", true);
    L("PRODUTO_CODIGO_BARRA", "ID", "FK_PRODUTO", "FK_PRODUTO_COD_BARRA", "FK_PRODUTO", ftInteger, 0, "", true);
    L("PRODUTO", "ID", "STATUS", "FK_PRODUTO", "LKP_PRODUTO_STATUS", ftInteger, 0, "", true);
    L("PRODUTO", "ID", "SITE_UTILIZA", "FK_PRODUTO", "LKP_SITE_UTILIZA", ftString, 1, "", true);
    L("PRODUTO", "ID", "REFERENCIA", "FK_PRODUTO", "LKP_REFERENCIA", ftString, 50, "STATUS = 0", false);
    L("PRODUTO", "REFERENCIA", "ID", "LKP_REFERENCIA", "FK_PRODUTO", ftInteger, 0, "STATUS = 0", true);
    // The unit is two tables away from the product, so both are named as the source and the
    // condition joins them.
    L("PRODUTO_UNIDADE PU, PRODUTO P", "P.ID", "PU.SIGLA", "FK_PRODUTO", "LKP_Unidade", ftString, 6,
      "(PU.ID = P.FK_PRODUTO_UNIDADE)", false);
}

void TOtr_ListaVendaItem::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    AdicionarCampos(DtSet(), {"VALOR_TOTAL", "VALOR_UNITARIO"});
}

// OnCalcReg is what carries the item values into the list's totals. VALOR_TOTAL has no change
// handler; it is written by FieldOnChange itself.
void TOtr_ListaVendaItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnCalcReg = [this](TOperadorMatematico o) { DtSetCalcReg(o); };
    DtSet()->BeforeInsert = [this](TDataSet *d) { DataSetBeforeInsert(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    for (const char *c : {"FK_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
}

// Forgetting the list makes the next insert into a loaded, non-empty set take its number from the
// table instead of going on from an old count.
void TOtr_ListaVendaItem::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
    FListaID = 0;
}

// The key searched is the price table and the product is the extra condition. The tests come first
// because without an owner, product or table there is nothing to search with.
Variant TOtr_ListaVendaItem::PrecoDaTabela()
{
    auto *lLista = dynamic_cast<TBaseSistema *>(Owner());
    if (!lLista || Campo(S("FK_PRODUTO"))->IsNull() || lLista->Campo(S("FK_TABELA_PRECO"))->IsNull())
        return Variant::Null();
    return Transaction()->AbsDataBase()->GetLookup(
        lLista->Campo(S("FK_TABELA_PRECO"))->AsVariant(), S("FK_TABELA_PRECO"), S("PRODUTO_PRECO"), S("VALOR"),
        S("FK_PRODUTO = %1").arg(Campo(S("FK_PRODUTO"))->AsInteger()), nullptr, false);
}

void TOtr_ListaVendaItem::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    const QString n = Sender->FieldName().toUpper();
    TAbsDataBase *b = Transaction()->AbsDataBase();
    if (n == QLatin1String("FK_PRODUTO")) {
        DtSet()->FieldOnChangeDefault(Sender);
        TField *lBarra = Campo(S("FK_PRODUTO_COD_BARRA"));
        // True when the bar code in the row already belongs to the new product, as when the code
        // itself led to the product. That code must be kept and not replaced by the first one
        // found.
        const bool lDoProduto =
            !lBarra->IsNull() && !Sender->IsNull() &&
            !Vazio(b->GetLookup(Sender->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_CODIGO_BARRA"), S("ID"),
                                S("ID = %1").arg(lBarra->AsInteger()), nullptr, false));
        if (!lDoProduto && !Sender->IsNull()) {
            // Takes one code not marked as a box code; if the product has none, the field keeps
            // what it had.
            const Variant lPrimeiro = b->GetLookup(Sender->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_CODIGO_BARRA"),
                                                   S("First 1 ID"), S("COD_BAR_CAIXA = 'N' "), nullptr, false);
            if (!Vazio(lPrimeiro))
                lBarra->SetAsVariant(lPrimeiro);
            const Variant lPreco = PrecoDaTabela();
            if (!Vazio(lPreco))
                Campo(S("VALOR_UNITARIO"))->SetAsVariant(lPreco);
        }
    }
    if (n == QLatin1String("FK_PRODUTO") || n == QLatin1String("QUANTIDADE")) {
        DtSet()->FieldOnChangeDefault(Sender);
        // The sender's handler is taken off while values are written, so a write that comes back
        // to this field cannot start the calculation again. Both the normal path and the catch put
        // it back; otherwise the field would stop reacting for the rest of the session.
        const TFieldNotifyEvent lRegra = Sender->OnChange;
        Sender->OnChange = nullptr;
        try {
            const Variant lPreco = PrecoDaTabela();
            // A price found in the table replaces VALOR_UNITARIO on each change of product or
            // quantity, so a price typed by hand lasts only where the table has none.
            if (!Vazio(lPreco))
                Campo(S("VALOR_UNITARIO"))->SetAsVariant(lPreco);
            const double q = Campo(S("QUANTIDADE"))->AsFloat(), u = Campo(S("VALOR_UNITARIO"))->AsFloat();
            // Quantity 3 at 12.50 writes 37.50; the product is written only when both numbers are
            // positive.
            if (q > 0 && u > 0)
                Campo(S("VALOR_TOTAL"))->SetAsFloat(q * u);
        } catch (...) {
            Sender->OnChange = lRegra;
            throw;
        }
        Sender->OnChange = lRegra;
    }
}

// Works out the number of the coming row, which DataSetNewRecord then writes. FListaID remembers
// the list that FSequencia belongs to; a list not yet saved counts as 0.
void TOtr_ListaVendaItem::DataSetBeforeInsert(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    auto *lLista = dynamic_cast<TBaseSistema *>(Owner());
    const qint32 L = lLista ? lLista->Campo(S("ID"))->AsInteger() : 0;
    const bool lVazio = DtSet()->IsEmpty();
    if ((lVazio && L != FListaID) || (lVazio && L == 0)) {
        // First row of an empty set: numbering starts at 1.
        FSequencia = 1;
        FListaID = L;
    } else if (L == FListaID) {
        // Same list as the last insert, so counting goes on in memory. The number is used up even
        // if the row is cancelled: after a cancelled 4 the next row gets 5.
        ++FSequencia;
    } else {
        // Rows are present but belong to a list not counted yet, as after LoadFromDB. A stored
        // maximum of 7 gives 8, and no stored row gives 1.
        FListaID = L;
        const Variant m = Transaction()->AbsDataBase()->GetLookup(Variant(L), S("FK_PRODUTO_LISTA"),
                                                                  S("PRODUTO_LISTA_ITEM"), S("max(SEQUENCIA) as SEQMAX"),
                                                                  QString(), nullptr, false);
        FSequencia = Vazio(m) ? 1 : m.AsInteger() + 1;
    }
}

// Relies on BeforeInsert having run first, which the dataset does for each insert.
void TOtr_ListaVendaItem::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(S("SEQUENCIA"))->SetAsInteger(FSequencia);
}

void TOtr_ListaVendaItem::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (Campo(S("FK_PRODUTO"))->IsNull())
        throw TExceptionValidacao(S("Informe o Produto!"));
    TSysCfgGeralVenda *v = Venda();
    // A package code is exchanged for the bar code and quantity T_ProdutoCaixaUtil works out from
    // it. This happens only if that code is registered in PRODUTO_CODIGO_BARRA; otherwise the row
    // stays as typed.
    if (v && v->UtilizaCodigoPacote && !Campo(S("LKP_CODIGO_BARRA"))->AsString().isEmpty()) {
        const T_ProdutoCaixaResult c = T_ProdutoCaixaUtil::Execute(Campo(S("LKP_CODIGO_BARRA"))->AsString(),
                                                                 Transaction()->AbsDataBase());
        if (!c.FCodigoBarra.isEmpty()) {
            const Variant lUnidade = Transaction()->AbsDataBase()->GetLookup(
                Variant(c.FCodigoBarra), S("CODIGO_BARRA"), S("PRODUTO_CODIGO_BARRA"), S("ID"), QString(), nullptr, false);
            if (!Vazio(lUnidade)) {
                Campo(S("FK_PRODUTO_COD_BARRA"))->SetAsVariant(lUnidade);
                const double q = Campo(S("QUANTIDADE"))->AsFloat();
                // Zero and negative quantities are left for the checks below. Writing the new
                // quantity fires FieldOnChange, which also brings VALOR_TOTAL up to date.
                if (q > 0)
                    Campo(S("QUANTIDADE"))->SetAsFloat(T_ProdutoCaixaUtil::Quantidade(c, q));
            }
        }
    }
    // Read again, since the exchange above may have changed it; the checks must see the value that
    // will be stored.
    const double q = Campo(S("QUANTIDADE"))->AsFloat();
    if (Campo(S("QUANTIDADE"))->IsNull() || q == 0)
        throw TExceptionValidacao(S("Informe a quantidade!"));
    if (q < 0)
        throw TExceptionValidacao(S("Quantidade não pode ser menor que zero!"));
}

// Only adding and subtracting make sense for running totals, so another operator throws before the
// list is touched. The owner must be a TBaseSistema, which DtSetCalcReg tests before calling.
void TOtr_ListaVendaItem::Acumular(TOperadorMatematico pOperador,
                                   std::initializer_list<std::pair<const char *, const char *>> pPares)
{
    int f = 0;
    if (pOperador == Soma)
        f = 1;
    else if (pOperador == Subtrai)
        f = -1;
    else
        throw TExceptionErroInterno::CreateErroInterno(ErrIntMsg_RecursoNaoDisponivel);
    auto *l = dynamic_cast<TBaseSistema *>(Owner());
    // Field values can be written only in edit or insert state, so a list that is merely open is
    // put into edit first.
    if (l->DtSet()->State() != dsEdit && l->DtSet()->State() != dsInsert)
        l->Editar();
    for (const auto &[lItem, lLista] : pPares) {
        const double v = Campo(S(lItem))->AsFloat();
        // With a total of 30.00, an item of 20.00 leaves 10.00 under Subtrai and 50.00 under Soma.
        if (v != 0)
            l->Campo(S(lLista))->SetAsFloat(l->Campo(S(lLista))->AsFloat() + f * v);
    }
}

// Does nothing when the items have no sale list as owner, since there are no totals to keep. A
// derived item overrides this to keep other totals.
void TOtr_ListaVendaItem::DtSetCalcReg(TOperadorMatematico pOperador)
{
    if (DtSet()->Status() != DtSetSt_Browsing || !dynamic_cast<TOtr_ListaVenda *>(Owner()))
        return;
    Acumular(pOperador, {{"QUANTIDADE", "TOTAL_QUANTIDADE"}, {"VALOR_TOTAL", "TOTAL_PRODUTO"}});
}
