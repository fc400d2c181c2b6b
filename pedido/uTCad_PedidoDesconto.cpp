/*
 * Stores the discount rules applied to orders, with their product rows, and refuses a rule that is
 * incomplete or clashes with another active one. A new record gets defaults, and field handlers
 * turn captions into codes and copy data from a linked promotion. Before a post, ValidarTipo
 * checks the fields its kind needs and may clear the product, so it has to run ahead of the
 * conflict searches. Those searches are put together by TBusca and run as one query each.
 * Multi-product rules then save their item rows again, and each row has its own conflict check
 * against the owning rule. A refusal is an exception thrown by Recusar, so the first failed check
 * decides the message.
 */
#include "pedido/uTCad_PedidoDesconto.h"

#include <QDate>
#include <vector>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoPreco.h"
#include "uT_TipoComumException.h"
#include "enums/TPedidoDesconto.h"
#include "enums/TPedidoDesconto_MultiProd_Tipo.h"
#include "enums/TTipoLookup.h"
#include "ListasComuns.h"

namespace {

// The position in the list is the STATUS code. The searches below take 0 as the active state, and
// a rule with 1 skips most checks before a post.
const QStringList &TextosStatus()
{
    return TextosAtivoInativo();
}

// An empty field fails in the same way as zero or a negative number, so callers need no separate
// null test.
bool NuloOuNaoPositivo(const TField *f)
{
    return f->IsNull() || f->AsFloat() <= 0;
}

// Tests membership of a list, not a range: with {3, 9, 11} the value 9 passes and 10 does not.
bool Entre(int v, std::initializer_list<int> l)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

// Relies on the multi-product kinds having consecutive enum values; a new one placed outside these
// two ends would miss the item checks before a post.
bool MultiProduto(int t)
{
    return t >= TPdDs_MultiProduto_LeveXPagueY && t <= TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce;
}

// Kinds the other-kind searches pass over: the on-line store's and the multi-product ones.
const QString kIgnorados = S("(3, 11, 12, 13, 14, 15, 16, 17, 18, 19)");

// Being noreturn, it lets callers go on after the test as if the condition were false, with no
// return of their own.
[[noreturn]] void Recusar(const QString &pMensagem)
{
    throw TExceptionValidacao(pMensagem);
}

// A date field as the searches compare it: empty is the zero date.
QDate Dia(const TField *f)
{
    // A rule with just a final date therefore has a period that starts on 30 December 1899, and
    // overlaps everything that begins up to its final date.
    return f->IsNull() ? QDate(1899, 12, 30) : f->AsVariant().ToQVariant().toDate();
}

// One search of PEDIDO_DESCONTO PD: true when a row other than the rule matches.
class TBusca {
public:
    // Starts the condition with the parts common to all searches. Text and values grow together,
    // because the parameters are bound by position: each question mark added needs its value added
    // in the same order.
    TBusca(TCad_PedidoDesconto *r, bool pItem) : FRegra(r)
    {
        const auto F = [r](const char *c) { return r->Campo(QLatin1String(c)); };
        const bool lSemPeriodo = F("DATA_INICIO")->IsNull() && F("DATA_FINAL")->IsNull();
        FCondicao = S("PD.ID <> ? and PD.STATUS = 0");
        // A rule not yet saved has no ID. Zero is used because comparing with null in SQL is never
        // true, and the search would then find nothing.
        FValores.emplace_back(F("ID")->IsNull() ? 0 : F("ID")->AsInteger());
        // A rule with no period at all is valid on any day, so it can clash with a stored rule
        // whatever that rule's dates are, and no date condition is added.
        if (lSemPeriodo)
            return;
        const QDate s = Dia(F("DATA_INICIO"));
        // A stored rule without dates also matches. For a rule of 10 to 20 May and a stored one of
        // 1 to 31 May, neither stored end falls within 10 to 20, so the first two tests fail; the
        // last one finds it because 10 and 20 both lie within 1 to 31.
        const QDate e = Dia(F("DATA_FINAL"));
        // The rule's own period inside the other's: both ends for an item row, either for a rule.
        FCondicao += S(" and ((PD.DATA_INICIO is null and PD.DATA_FINAL is null) or (PD.DATA_INICIO between ? and ?) or "
                       "(PD.DATA_FINAL between ? and ?) or ((? between PD.DATA_INICIO and PD.DATA_FINAL) %1 "
                       "(? between PD.DATA_INICIO and PD.DATA_FINAL)))")
                          .arg(pItem ? S("and") : S("or"));
        // The six date placeholders come in three pairs, each in the order start, end. With the ID
        // in front, a search with a period begins with seven values.
        for (const QDate &d : {s, e, s, e, s, e})
            FValores.emplace_back(Variant::FromQVariant(QVariant(d)));
    }
    // Adds one more condition, joined by "and", and returns the object so that calls can be
    // chained. A condition containing "or" must bring its own parentheses, or it would loosen the
    // ones before it. The number of values has to equal the number of question marks in the text.
    TBusca &E(const QString &pCondicao, std::initializer_list<Variant> pValores = {})
    {
        FCondicao += S(" and ") + pCondicao;
        FValores.insert(FValores.end(), pValores.begin(), pValores.end());
        return *this;
    }
    TBusca &MesmaEmpresa() { return E(S("PD.FK_EMPRESA = ?"), {Campo("FK_EMPRESA")}); }
    // Same product, or neither has one.
    TBusca &MesmoProdutoOuAmbosSem()
    {
        // An empty product needs its own test, since "FK_PRODUTO = null" is never true in SQL and
        // two rules without a product would not find each other.
        if (FRegra->Campo(S("FK_PRODUTO"))->IsNull())
            return E(S("PD.FK_PRODUTO is null"));
        return E(S("PD.FK_PRODUTO = ?"), {Campo("FK_PRODUTO")});
    }
    // Runs the search in a transaction of its own, which is ended before returning on success and
    // on failure alike. One row is enough for the answer, so the query asks for no more.
    bool Existe() const
    {
        TAbsTransaction t(TBaseDadosPadrao::BD(), S("TValidadorPedidoDesconto"));
        t.StartTransaction();
        bool r = false;
        try {
            TAbsQuery q(&t);
            q.SQL().SetText(S("select first 1 PD.ID from PEDIDO_DESCONTO PD where ") + FCondicao);
            // Binds by position, so the values must still be in the order in which the conditions
            // were added.
            for (int i = 0; i < int(FValores.size()); ++i)
                q.Params(i).SetValue(FValores[i]);
            q.Open();
            r = !q.Eof();
            q.Close();
            t.Commit();
        } catch (...) {
            // The error is passed on after the rollback, so a failed search is not mistaken for
            // "no conflict".
            t.Rollback();
            throw;
        }
        return r;
    }
    void SeExiste(const QString &pMensagem) const
    {
        if (Existe())
            Recusar(pMensagem);
    }

private:
    Variant Campo(const char *c) const { return FRegra->Campo(QLatin1String(c))->AsVariant(); }
    // Borrowed, not owned: the rule must outlive the search. Its fields are read while the
    // conditions are being added, not when the query runs.
    TCad_PedidoDesconto *FRegra;
    QString FCondicao;
    std::vector<Variant> FValores;
};

// Shared by the rule check and the item check, so the user sees the same text wherever the product
// clash is found.
const QString kOutroTipoProduto = S("Já existe um desconto global configurado ou um desconto de outro tipo para este produto");

// Finds the product whether the other rule names it directly or holds it in an item row. The text
// has two question marks, so callers pass the product twice.
QString TextoDoProdutoEmItem()
{
    return S("(PD.FK_PRODUTO = ? or exists (select 1 from PEDIDO_DESCONTO_ITEM PDI where PDI.FK_PEDIDO_DESCONTO = PD.ID "
             "and PDI.FK_PRODUTO = ?))");
}

}  // namespace

// The position of a caption is the number stored in TIPO, and FieldSetText and FieldGetText
// convert by it. For example "Leve X pague Y" is 0 and "Valor de Desconto" is 7. Add new captions
// at the end: one inserted in the middle would change the meaning of the rows already stored.
const QStringList &TCad_PedidoDesconto::TextosTipo()
{
    static const QStringList l = [] {
        QStringList r;
        for (const char *t : {"Leve X pague Y", "Acima de X produtos, desconto de Y", "Acima de X produtos, troca tabela",
                              "Percentual de Desconto E-Commerce", "Percentual de Desconto",
                              "Acima de X variedades de produto, troca a tabela",
                              "Acima de X quantidade total de produtos, troca a tabela", "Valor de Desconto",
                              "Acima de X valor do pedido, troca a tabela", "Percentual de Desconto por Tabela de Preço",
                              "Leve X pague Y - Por grade de produtos", "Compre produto X ganhe produto Y E-Commerce",
                              "Multiproduto - Leve X Pague Y", "Multiproduto - Preço Fixo",
                              "Multiproduto - Presente Adicional", "Multiproduto - Desconto Adicional",
                              "Multiproduto - Desconto de X a cada Y Produtos", "Multiproduto - Desconto Fixo",
                              "Multiproduto - Desconto X acima de Y Produtos",
                              "Multiproduto - Desconto X acima de Y Produtos - ECommerce"})
            r << S(t);
        return r;
    }();
    return l;
}

void TCad_PedidoDesconto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PEDIDO_DESCONTO");
    DefTabela().Generator = S("GEN_PEDIDO_DESCONTO");
    DefTabela().GeneratorField = S("ID");
    // Left joins keep the rule even when a reference is empty. The company join also asks for
    // STATUS = 1, so a rule whose company has another status still loads, but with an empty
    // LKP_EMPRESA. TIPO_CADASTRO is a constant made by the query and not a value read from the
    // table.
    DefTabela().SQL_Select =
        S("select PD.*, Pr.DESCRICAO LKP_PRODUTO, PrB.DESCRICAO LKP_PRODUTO_BRINDE, PG.DESCRICAO LKP_PRODUTO_GRADE,\r"
          "  coalesce(Emp.FANTASIA, Emp.RAZAO_SOCIAL) LKP_EMPRESA, T1.DESCRICAO LKP_TABELA_ORIGEM, T2.DESCRICAO LKP_TABELA_DESTINO,\r"
          "  T3.DESCRICAO LKP_TABELA_ORIGEM_VARIEDADE, T4.DESCRICAO LKP_TABELA_PRECO_VARIEDADE,\r"
          "  T5.DESCRICAO LKP_TABELA_ORGM_XVALOR, T6.DESCRICAO LKP_TABELA_DSTN_XVALOR,\r"
          "  T7.DESCRICAO LKP_TABELA_PRECO_DESCONTO, PP.DESCRICAO LKP_PEDIDO_PROMOCAO,\r"
          "  cast('Manual' as varchar(40)) TIPO_CADASTRO\r"
          "from PEDIDO_DESCONTO PD\r"
          "left join PRODUTO Pr on (Pr.ID = PD.FK_PRODUTO)\r"
          "left join PRODUTO PrB on (PrB.ID = PD.FK_PRODUTO_BRINDE)\r"
          "left join PRODUTO_GRADE PG on (PG.ID = PD.FK_PRODUTO_GRADE)\r"
          "left join CADASTRO Emp on (Emp.ID = PD.FK_EMPRESA and Emp.STATUS = 1)\r"
          "left join TABELA_PRECO T1 on (T1.ID = PD.TRTB_FK_TABELA_ORIGEM)\r"
          "left join TABELA_PRECO T2 on (T2.ID = PD.TRTB_FK_TABELA_DESTINO)\r"
          "left join TABELA_PRECO T3 on (T3.ID = PD.FK_TABELA_ORIGEM_VARIEDADE)\r"
          "left join TABELA_PRECO T4 on (T4.ID = PD.FK_TABELA_PRECO_VARIEDADE)\r"
          "left join TABELA_PRECO T5 on (T5.ID = PD.FK_TABELA_ORGM_XVALOR)\r"
          "left join TABELA_PRECO T6 on (T6.ID = PD.FK_TABELA_DSTN_XVALOR)\r"
          "left join TABELA_PRECO T7 on (T7.ID = PD.FK_TABELA_PRECO_DESCONTO)\r"
          "left join PEDIDO_PROMOCAO PP on (PP.ID = PD.FK_PEDIDO_PROMOCAO)\r"
          "where PD.ID = :ID");
    // A company without a trade name shows its name, so the rule keeps it.
    AddLookup(S("CADASTRO"), S("ID"), S("coalesce(FANTASIA, RAZAO_SOCIAL)"), S("FK_EMPRESA"), S("LKP_EMPRESA"), ftString, 80,
              S("CHK_EMPRESA = 'S' and STATUS = 1"), true, TpLk_Empresa);
    // The price table fields differ just in the key and the caption field, so one loop registers
    // them. Each caption name must equal an alias in the select above.
    for (const auto &[lCampo, lLookup] :
         {std::pair{"TRTB_FK_TABELA_ORIGEM", "LKP_TABELA_ORIGEM"}, std::pair{"TRTB_FK_TABELA_DESTINO", "LKP_TABELA_DESTINO"},
          std::pair{"FK_TABELA_ORIGEM_VARIEDADE", "LKP_TABELA_ORIGEM_VARIEDADE"},
          std::pair{"FK_TABELA_PRECO_VARIEDADE", "LKP_TABELA_PRECO_VARIEDADE"},
          std::pair{"FK_TABELA_ORGM_XVALOR", "LKP_TABELA_ORGM_XVALOR"},
          std::pair{"FK_TABELA_DSTN_XVALOR", "LKP_TABELA_DSTN_XVALOR"},
          std::pair{"FK_TABELA_PRECO_DESCONTO", "LKP_TABELA_PRECO_DESCONTO"}})
        AddLookup(S("TABELA_PRECO"), S("ID"), S("DESCRICAO"), S(lCampo), S(lLookup), ftString, 80, {}, true);
    AddLookup(S("PEDIDO_PROMOCAO"), S("ID"), S("DESCRICAO"), S("FK_PEDIDO_PROMOCAO"), S("LKP_PEDIDO_PROMOCAO"),
              ftString, 80, {}, true);
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO"), S("LKP_PRODUTO"), ftString, 80, {}, true);
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_BRINDE"), S("LKP_PRODUTO_BRINDE"), ftString, 80, {},
              true);
    AddLookup(S("PRODUTO_GRADE"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_GRADE"), S("LKP_PRODUTO_GRADE"), ftString, 80,
              {}, true);
    // While this is false, the price check of kind 9 looks at the stored PRODUTO_PRECO row alone.
    // When true, it also looks at the price rows held by an owning TCad_Produto.
    ValidaTelaProduto = false;
}

// Makes sure the data set has a TIPO_CADASTRO field, because DataSetNewRecord writes to it on new
// records, even if the definitions came without it.
void TCad_PedidoDesconto::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // The handler already set is copied before being replaced and is called first from the new
    // one; without this its work would be lost.
    const auto lAnterior = DtSet()->OnBeforeCreateFields;
    DtSet()->OnBeforeCreateFields = [lAnterior](TAbsDtSet *d) {
        if (lAnterior)
            lAnterior(d);
        // The test avoids a second definition of the same name when the select has already
        // supplied the column.
        if (!d->FieldDefs().Find(S("TIPO_CADASTRO")))
            d->FieldDefs().Add(S("TIPO_CADASTRO"), ftString, 40, false);
    };
}

// Attaches the handlers after the base class has done its part, since the fields must exist before
// Campo can reach them.
void TCad_PedidoDesconto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    for (const char *c : {"TIPO", "STATUS"}) {
        Campo(S(c))->OnGetText = [this](TField *s, QString &t, bool d) { FieldGetText(s, t, d); };
        Campo(S(c))->OnSetText = [this](TField *s, const QString &t) { FieldSetText(s, t); };
    }
    // Dates need help on input alone, to accept an empty mask; their display is left as it is.
    for (const char *c : {"DATA_INICIO", "DATA_FINAL"})
        Campo(S(c))->OnSetText = [this](TField *s, const QString &t) { FieldSetText(s, t); };
    Campo(S("FK_PEDIDO_PROMOCAO"))->OnChange = [this](TField *s) { PedidoPromocaoChange(s); };
    for (const char *c : {"HORA_INICIAL", "HORA_FINAL"})
        Campo(S(c))->SetEditMask(S("99:99;1;_"));
    // Turns on the product checks and the conflict searches. Where it is false, a rule can be
    // saved without a product and with no search for clashes.
    FValidaProduto = true;
}

void TCad_PedidoDesconto::DataSetNewRecord(TDataSet *)
{
    // With no current company the field stays empty, and DataSetBeforePost refuses an active rule
    // until one is chosen.
    if (DadosGerais && DadosGerais->EmpresaID() != 0)
        Campo(S("FK_EMPRESA"))->SetAsInteger(DadosGerais->EmpresaID());
    // The weekly flags start as "N" and not as null. If UTILIZA_SEMANAL is later set to "S", at
    // least one day has to be marked for the kinds that check the week.
    for (const char *c : {"UTILIZA_SEMANAL", "CHK_DOMINGO", "CHK_SEGUNDA", "CHK_TERCA", "CHK_QUARTA", "CHK_QUINTA",
                          "CHK_SEXTA", "CHK_SABADO"})
        Campo(S(c))->SetAsString(S("N"));
    Campo(S("FK_PEDIDO_PROMOCAO"))->Clear();
    Campo(S("DATA_CADASTRO"))->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    Campo(S("HORA_INICIAL"))->SetAsDateTime(0);
    Campo(S("HORA_FINAL"))->SetAsDateTime(0);
    // Zero is active, so a new rule goes through all the checks and takes part in the searches
    // made for other rules.
    Campo(S("STATUS"))->SetAsInteger(0);
    Campo(S("LIMITE_POR_PEDIDO"))->SetAsInteger(0);
    Campo(S("MULTI_QUANTIDADE_BRINDE"))->SetAsFloat(1);
    Campo(S("TIPO_CADASTRO"))->SetAsString(S("Manual"));
}

// Shows the caption for a stored code. The last parameter is ignored, so the text is the same for
// display and for editing.
void TCad_PedidoDesconto::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    const QStringList &l = Sender->FieldName().compare(S("TIPO"), Qt::CaseInsensitive) == 0 ? TextosTipo() : TextosStatus();
    // QStringList::value returns an empty string for a position outside the list, so an unknown
    // code shows as blank instead of failing.
    Text = l.value(Sender->AsInteger());
}

// The reverse of FieldGetText for TIPO and STATUS, and also the input handler of the two date
// fields.
void TCad_PedidoDesconto::FieldSetText(TField *Sender, const QString &Text)
{
    const QString lNome = Sender->FieldName().toUpper();
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (lNome == QLatin1String("DATA_INICIO") || lNome == QLatin1String("DATA_FINAL")) {
        // A date mask left blank arrives as separators and spaces. Trimming "  /  /    " gives "/
        // /", which is stored as null instead of being parsed as a date.
        if (Text.trimmed() == QLatin1String("/  /"))
            Sender->Clear();
        else
            Sender->SetAsString(Text);
        return;
    }
    // The whole caption must match, including case. "Percentual de Desconto" gives 4, although
    // caption 3 starts with the same words.
    const int i = (lNome == QLatin1String("TIPO") ? TextosTipo() : TextosStatus()).indexOf(Text);
    // A text that is none of the captions stores nothing.
    if (i < 0)
        Sender->Clear();
    else
        Sender->SetAsInteger(i);
}

// Copies period, company and status from the chosen promotion into the rule, then calls
// OnSetPromocao with false. Clearing the promotion calls it with true and leaves the copied values
// in place.
void TCad_PedidoDesconto::PedidoPromocaoChange(TField *Sender)
{
    // The destructor runs the default change handling on each way out of the method, including the
    // early returns and a refusal, so no exit has to call it.
    struct TPadrao {
        TAbsDtSet *d;
        TField *f;
        ~TPadrao() { d->FieldOnChangeDefault(f); }
    } lPadrao{DtSet(), Sender};
    TBaseSistema::FieldOnChange(Sender);
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (Sender->IsNull()) {
        if (OnSetPromocao)
            OnSetPromocao(true);
        return;
    }
    // The values come back in the order of the names: v[0] is the start, v[1] the end, v[2] the
    // status and v[3] the company.
    const std::vector<Variant> v = TBaseDadosPadrao::BD()->GetLookup(
        Sender->AsVariant(), S("ID"), S("PEDIDO_PROMOCAO"), QStringList{S("DATA_INICIAL"), S("DATA_FINAL"), S("STATUS"),
                                                                        S("FK_EMPRESA")},
        QString(), nullptr, false);
    // A promotion that is not found, or that lacks a date or the company, changes nothing in the
    // rule and does not call OnSetPromocao.
    if (v.size() < 4 || v[0].IsNull() || v[1].IsNull() || v[3].IsNull())
        return;
    Campo(S("DATA_INICIO"))->SetAsVariant(v[0]);
    Campo(S("DATA_FINAL"))->SetAsVariant(v[1]);
    Campo(S("FK_EMPRESA"))->SetAsVariant(v[3]);
    // An empty status becomes -1 so that the next test refuses it; only 0 and 1 are accepted, and
    // they are stored unchanged as the rule's own status.
    const int lStatus = v[2].IsNull() ? -1 : v[2].AsInteger();
    if (lStatus != 0 && lStatus != 1)
        Recusar(S("Tipo de TPedidoPromocaoStatus não encontrado!"));
    Campo(S("STATUS"))->SetAsInteger(lStatus);
    if (OnSetPromocao)
        OnSetPromocao(false);
}

// Checks the fields needed by kind t and throws at the first one that fails. The lambdas are the
// checks several kinds share; the switch picks and orders them. It isn't read-only: the
// multi-product kinds lose their FK_PRODUTO here.
void TCad_PedidoDesconto::ValidarTipo(int t)
{
    const auto F = [this](const char *c) { return Campo(QLatin1String(c)); };
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    const auto Produto = [&] {
        if (FValidaProduto && Vazio(F("FK_PRODUTO")))
            Recusar(S("Selecione o Produto!"));
    };
    // "Leve" 3 with "Pague" 2 passes. 3 with 3 is refused because nothing would be free, and 2
    // with 3 because the customer would pay for more than is taken. Equality has a message of its
    // own.
    const auto LevePague = [&](const char *pLeve, const char *pPague) {
        if (NuloOuNaoPositivo(F(pLeve)))
            Recusar(S("Quantidade \"Leve\" deve ser maior que 0!"));
        if (NuloOuNaoPositivo(F(pPague)))
            Recusar(S("Quantidade \"Pague\" deve ser maior que 0!"));
        if (F(pPague)->AsFloat() > F(pLeve)->AsFloat())
            Recusar(S("Quantidade \"Pague\" deve ser menor que a quantidade de \"Leve\"!"));
        if (F(pPague)->AsFloat() == F(pLeve)->AsFloat())
            Recusar(S("Quantidade \"Pague\" não pode ser a mesma que a quantidade \"Leve\"!"));
    };
    // Checks the lower end, and zero is refused as well. The limit of 100 for ECOMMERCE_DESCONTO
    // and PRODUTO_DESCONTO is tested in DataSetBeforePost, before this runs.
    const auto Desconto = [&](const char *c) {
        if (NuloOuNaoPositivo(F(c)))
            Recusar(S("Desconto não pode ser menor que 0!"));
    };
    // Applies when weekly use is on. The first marked day ends the check, so the refusal is
    // reached when all seven are unmarked.
    const auto Semana = [&] {
        if (F("UTILIZA_SEMANAL")->AsString() != QLatin1String("S"))
            return;
        for (const char *c : {"CHK_DOMINGO", "CHK_SEGUNDA", "CHK_TERCA", "CHK_QUARTA", "CHK_QUINTA", "CHK_SEXTA",
                              "CHK_SABADO"})
            if (F(c)->AsString() == QLatin1String("S"))
                return;
        Recusar(S("Para desconto semanal é necessário marcar pelo menos um dia da semana!"));
    };
    // An empty origin counts as 0, so empty to table 4 passes while 4 to 4 is refused. The callers
    // test the destination for null first.
    const auto MesmaTabela = [&](const char *pOrigem, const char *pDestino) {
        const qint32 o = F(pOrigem)->IsNull() ? 0 : F(pOrigem)->AsInteger();
        if (o == F(pDestino)->AsInteger())
            Recusar(S("A tabela de preco de destino nao pode ser a mesma da origem.\rPor favor, verifique."));
    };
    // Goes through all the price table fields, not just those of the current kind, so a value left
    // from another kind is checked too. Empty fields are passed over, and status 1 is what refuses
    // a table.
    const auto TabelasAtivas = [&] {
        const std::pair<const char *, const char *> kTabelas[] = {
            {"TRTB_FK_TABELA_ORIGEM", "Tabela Origem selecionada deve estar ativa!"},
            {"TRTB_FK_TABELA_DESTINO", "Tabela Destino selecionada deve estar ativa!"},
            {"FK_TABELA_ORIGEM_VARIEDADE", "Tabela de Preço selecionada deve estar ativa!"},
            {"FK_TABELA_PRECO_VARIEDADE", "Tabela de Preço selecionada deve estar ativa!"},
            {"FK_TABELA_ORGM_XVALOR", "Tabela de Preço selecionada deve estar ativa!"},
            {"FK_TABELA_DSTN_XVALOR", "Tabela de Preço selecionada deve estar ativa!"},
            {"FK_TABELA_PRECO_DESCONTO", "Tabela de Preço selecionada deve estar ativa!"}};
        for (const auto &[c, m] : kTabelas) {
            if (F(c)->IsNull())
                continue;
            const Variant s = b->GetLookup(F(c)->AsVariant(), S("ID"), S("TABELA_PRECO"), S("STATUS"), QString(), nullptr,
                                           false);
            if (!s.IsNull() && s.AsInteger() == 1)
                Recusar(S(m));
        }
    };
    // For the on-line store kinds a period is compulsory, unlike for the others. Both dates are
    // needed, and the same day for start and end is accepted.
    const auto Loja = [&] {
        if (!GSysCfg() || !GSysCfg()->Geral()->EZelnar()->SiteUtiliza)
            Recusar(S("Não habilitado as configurações de utilização de loja virtual!"));
        if (F("DATA_INICIO")->IsNull() || F("DATA_FINAL")->IsNull() ||
            F("DATA_INICIO")->AsDateTime() > F("DATA_FINAL")->AsDateTime())
            Recusar(S("Período inválido!"));
    };
    // These kinds take their products from the item rows. Clearing the field also means the
    // rule-level conflict searches see a rule without a product.
    const auto Multi = [&] { F("FK_PRODUTO")->Clear(); };
    const auto QuantidadeMulti = [&] {
        if (NuloOuNaoPositivo(F("MULTI_QUANTIDADE")))
            Recusar(S("Por favor, configure uma quantidade maior que zero."));
    };
    const auto ValorMaiorQueZero = [&](const char *c) {
        if (NuloOuNaoPositivo(F(c)))
            Recusar(S("Por favor, configure um valor maior que zero."));
    };
    switch (t) {
    case TPdDs_LeveXpagueY:
        Produto();
        LevePague("LEVEX_QUANT_LEVE", "LEVEX_QUANT_PAGUE");
        break;
    // No product is asked for here, so the rule may be valid for the whole company;
    // ValidadorPedidoDesconto searches differently in that case.
    case TPdDs_AcimaXdescontoY:
        if (NuloOuNaoPositivo(F("ACIMAX_QUANTIDADE")))
            Recusar(S("Quantidade não pode ser menor que 0!"));
        Desconto("ACIMAX_DESCONTO");
        break;
    case TPdDs_AcimaXtrocaTabela:
        if (NuloOuNaoPositivo(F("TRTB_QUANTIDADE")))
            Recusar(S("Quantidade não pode ser menor que 0!"));
        if (F("TRTB_FK_TABELA_DESTINO")->IsNull())
            Recusar(S("Selecione a tabela de Destino!"));
        TabelasAtivas();
        break;
    case TPdDs_PercentualDescontoEcommerce:
        Loja();
        Produto();
        Desconto("ECOMMERCE_DESCONTO");
        break;
    case TPdDs_PercentualDesconto:
    case TPdDs_ValorDesconto:
        Produto();
        Desconto("PRODUTO_DESCONTO");
        Semana();
        break;
    case TPdDs_VariedadeProdutosXTrocaTabela:
    case TPdDs_XQtdProdutosTrocaTabela: {
        if (NuloOuNaoPositivo(F("QUANTIDADE_VARIEDADE")))
            Recusar(S("Quantidade não pode ser menor que 0!"));
        if (F("FK_TABELA_PRECO_VARIEDADE")->IsNull())
            Recusar(S("Selecione a tabela de Preço!"));
        MesmaTabela("FK_TABELA_ORIGEM_VARIEDADE", "FK_TABELA_PRECO_VARIEDADE");
        TabelasAtivas();
        // Kinds 5 and 6 exclude each other.
        const int lOutro = t == TPdDs_VariedadeProdutosXTrocaTabela ? TPdDs_XQtdProdutosTrocaTabela
                                                                     : TPdDs_VariedadeProdutosXTrocaTabela;
        // Looks for an active rule of the other kind that is valid today or has no period. The
        // company is not part of the filter, so a rule of any company blocks the save. Saving kind
        // 5 while such a kind 6 exists is refused with the caption at position 6.
        const Variant lValido = b->GetLookup(Variant(lOutro), S("PD.TIPO"), S("PEDIDO_DESCONTO PD"), S("PD.ID"),
                                             S("PD.STATUS = 0 and ((current_date between PD.DATA_INICIO and "
                                               "PD.DATA_FINAL) or (PD.DATA_INICIO is null and PD.DATA_FINAL is null))"),
                                             nullptr, false);
        if (!lValido.IsNull())
            Recusar(S("Não é possível inserir este tipo de desconto pois há um desconto com o tipo \"") +
                    TextosTipo().at(lOutro) + S("\" válido!"));
        break;
    }
    case TPdDs_XValorTrocaTabela:
        if (NuloOuNaoPositivo(F("VALOR_XVALOR")))
            Recusar(S("Por favor, configure um valor maior que zero."));
        if (F("FK_TABELA_DSTN_XVALOR")->IsNull())
            Recusar(S("Selecione a tabela de preco de destino."));
        MesmaTabela("FK_TABELA_ORGM_XVALOR", "FK_TABELA_DSTN_XVALOR");
        break;
    case TPdDs_PercentualDescontoPorTabela: {
        Produto();
        if (F("FK_TABELA_PRECO_DESCONTO")->IsNull())
            Recusar(S("Selecione a tabela de preço!"));
        Desconto("PRODUTO_DESCONTO");
        Semana();
        const QString lSemValor = S("Produto sem valor, selecione uma tabela de preço onde o valor seja diferente de 0");
        if (FValidaProduto) {
            // A stored price of zero is refused, since a percentage of it would give no discount.
            // A product with no price row in that table passes this test.
            const Variant v = Transaction()->AbsDataBase()->GetLookup(
                F("FK_PRODUTO")->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_PRECO"), S("VALOR"),
                S("FK_TABELA_PRECO = %1").arg(F("FK_TABELA_PRECO_DESCONTO")->AsInteger()), nullptr, false);
            if (!v.IsNull() && v.AsDouble() == 0)
                Recusar(lSemValor);
        }
        if (ValidaTelaProduto)
            if (auto *p = dynamic_cast<TCad_Produto *>(Owner()))
                for (TCad_ProdutoPreco *l : p->ComponentsOf<TCad_ProdutoPreco>()) {
                    // Here a missing row is refused as well as a zero price. Locate moves the
                    // price list to the row found, and that is the row whose VALOR is read next.
                    const bool lAchou = l->DtSet()->Locate(S("FK_TABELA_PRECO"), F("FK_TABELA_PRECO_DESCONTO")->AsVariant());
                    if (!lAchou || l->Campo(S("VALOR"))->AsFloat() == 0)
                        Recusar(lSemValor);
                }
        TabelasAtivas();
        break;
    }
    case TPdDs_LeveXpagueYPorGrade:
        if (FValidaProduto && Vazio(F("FK_PRODUTO_GRADE")))
            Recusar(S("Selecione a Grade de Produtos!"));
        LevePague("LEVEX_QUANT_LEVE", "LEVEX_QUANT_PAGUE");
        break;
    case TPdDs_CompreXGanheYEcommerce:
        Loja();
        Produto();
        if (F("FK_PRODUTO_BRINDE")->IsNull())
            Recusar(S("Selecione o Produto Brinde!"));
        break;
    // Same rule as LevePague, on the multi-product fields: taking 3 and paying 2 passes, while 3
    // and 3 or 2 and 3 are refused.
    case TPdDs_MultiProduto_LeveXPagueY:
        Multi();
        QuantidadeMulti();
        ValorMaiorQueZero("MULTI_QUANTIDADE_PAGAR");
        if (F("MULTI_QUANTIDADE_PAGAR")->AsFloat() > F("MULTI_QUANTIDADE")->AsFloat())
            Recusar(S("Quantidade \"Pague\" deve ser menor que a quantidade de \"Leve\"!"));
        if (F("MULTI_QUANTIDADE_PAGAR")->AsFloat() == F("MULTI_QUANTIDADE")->AsFloat())
            Recusar(S("Quantidade \"Pague\" não pode ser a mesma que a quantidade \"Leve\"!"));
        break;
    case TPdDs_MultiProduto_PrecoFixo:
        Multi();
        ValorMaiorQueZero("MULTI_VALOR_FIXO");
        break;
    case TPdDs_MultiProduto_PresenteAdicional:
        Multi();
        QuantidadeMulti();
        break;
    case TPdDs_MultiProduto_DescontoAdicional:
    case TPdDs_MultiProduto_DescontoVariavel:
    case TPdDs_MultiProduto_DescontoXAcimaDeYProdutos:
    case TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce: {
        Multi();
        QuantidadeMulti();
        // Both ends are excluded: 0 and 100 are refused, 0.5 and 99.5 are accepted.
        const TField *d = F("MULTI_DESCONTO_VARIAVEL");
        if (d->IsNull() || d->AsFloat() <= 0 || d->AsFloat() >= 100)
            Recusar(S("Por favor, configure um percentual maior que zero e menor que 100."));
        break;
    }
    case TPdDs_MultiProduto_DescontoFixo:
        Multi();
        QuantidadeMulti();
        ValorMaiorQueZero("MULTI_DESCONTO_FIXO");
        break;
    default:
        break;
    }
}

// Last gate before a rule is stored. The order matters: cheap field checks first, then
// ValidarTipo, the item lists, the conflict searches, and finally the reset of fields that belong
// to other kinds.
void TCad_PedidoDesconto::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [this](const char *c) { return Campo(QLatin1String(c)); };
    // Tested before the early return for inactive rules, so a link to a promotion with status 1 is
    // refused whatever the status of the rule itself.
    if (!F("FK_PEDIDO_PROMOCAO")->IsNull()) {
        const Variant s = TBaseDadosPadrao::BD()->GetLookup(F("FK_PEDIDO_PROMOCAO")->AsVariant(), S("ID"),
                                                            S("PEDIDO_PROMOCAO"), S("STATUS"), QString(), nullptr, false);
        if (!s.IsNull() && s.AsInteger() == 1)
            Recusar(S("Promoção selecionada deve estar ativa!"));
    }
    // The searches consider just rows with STATUS = 0, so an inactive rule cannot clash. It skips
    // everything below and meets these checks when it is saved as active again.
    if (F("STATUS")->AsInteger() == 1)
        return;
    if (F("FK_EMPRESA")->IsNull())
        Recusar(S("Selecione a Empresa!"));
    const int t = F("TIPO")->AsInteger();
    const QString kCem = S("O Desconto não pode ser igual ou maior do que 100%!");
    if (!F("ECOMMERCE_DESCONTO")->IsNull() && F("ECOMMERCE_DESCONTO")->AsFloat() >= 100)
        Recusar(kCem);
    // Kind 7 stores an amount of money in this field, so 150 is valid there, while for a
    // percentage anything from 100 up is refused.
    if (t != TPdDs_ValorDesconto && !F("PRODUTO_DESCONTO")->IsNull() && F("PRODUTO_DESCONTO")->AsFloat() >= 100)
        Recusar(kCem);
    if (F("DATA_INICIO")->AsDateTime() > F("DATA_FINAL")->AsDateTime())
        Recusar(S("Data inicial maior que data final!"));
    ValidarTipo(t);
    // The item lists are components of the rule, and FTipo tells the main products from the gifts.
    const QList<TCad_PedidoDescontoItem *> lListas = ComponentsOf<TCad_PedidoDescontoItem>();
    if (MultiProduto(t))
        for (TCad_PedidoDescontoItem *l : lListas)
            if (l->FTipo == TPdDscMlt_Padrao && l->DtSet()->RecordCount() == 0)
                Recusar(S("Selecione pelo menos um produto para fazer parte dessa promoção!"));
    if (t == TPdDs_MultiProduto_PresenteAdicional || t == TPdDs_MultiProduto_DescontoAdicional)
        for (TCad_PedidoDescontoItem *l : lListas)
            if (l->FTipo == TPdDscMlt_Brinde && l->DtSet()->RecordCount() == 0)
                Recusar(S("Selecione pelo menos um produto para fazer parte dos brindes dessa promoção!"));
    // This has to follow ValidarTipo, which may have cleared the product that the searches read.
    if (FValidaProduto) {
        TValidadorPedidoDesconto::ValidarConflitos(this);
        if (MultiProduto(t))
            for (TCad_PedidoDescontoItem *l : lListas)
                for (l->DtSet()->First(); !l->DtSet()->Eof(); l->DtSet()->Next()) {
                    // The rule's company or period may have changed since the row was last posted.
                    // Saving it again lets the item's own check compare it with the current
                    // values.
                    l->Editar();
                    l->Gravar();
                }
    }
    // Values left over from another kind are reset so they aren't stored with this one. Quantities
    // go to 0 and table references to null, because 0 would be a reference to a table.
    if (t != TPdDs_LeveXpagueY && t != TPdDs_LeveXpagueYPorGrade) {
        F("LEVEX_QUANT_LEVE")->SetAsFloat(0);
        F("LEVEX_QUANT_PAGUE")->SetAsFloat(0);
    }
    if (t != TPdDs_AcimaXdescontoY) {
        F("ACIMAX_QUANTIDADE")->SetAsFloat(0);
        F("ACIMAX_DESCONTO")->SetAsFloat(0);
    }
    if (t != TPdDs_AcimaXtrocaTabela) {
        F("TRTB_FK_TABELA_ORIGEM")->Clear();
        F("TRTB_FK_TABELA_DESTINO")->Clear();
        F("TRTB_QUANTIDADE")->SetAsFloat(0);
    }
}

void TCad_PedidoDescontoItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PEDIDO_DESCONTO_ITEM");
    DefTabela().Generator = S("GEN_PEDIDO_DESCONTO_ITEM");
    DefTabela().GeneratorField = S("ID");
    // The item rows hang on the rule: its ID is written to FK_PEDIDO_DESCONTO, which is also the
    // parameter of the select below.
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PEDIDO_DESCONTO");
    DefTabela().SQL_Select = S("select PDI.*, Pr.ID LKP_PRODUTO_ID, Pr.DESCRICAO LKP_PRODUTO\r"
                               "from PEDIDO_DESCONTO_ITEM PDI\r"
                               "left join PRODUTO Pr on (Pr.ID = PDI.FK_PRODUTO)\r"
                               "where PDI.FK_PEDIDO_DESCONTO = :FK_PEDIDO_DESCONTO");
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO"), S("LKP_PRODUTO"), ftString, 120, {}, true,
              TpLk_Generico);
}

void TCad_PedidoDescontoItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
}

// The select brings the rows of every TIPO for the rule, and the filter leaves those of this list.
// FTipo must be set before loading, because its number is written into the filter text here.
void TCad_PedidoDescontoItem::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
    DtSet()->SetFilter(S("(RegSt <> 3) and TIPO = %1").arg(int(FTipo)));
    DtSet()->SetFiltered(true);
}

void TCad_PedidoDescontoItem::DataSetNewRecord(TDataSet *)
{
    // Without this value the new row would not match the filter set in LoadFromDB and would not
    // appear in its own list.
    Campo(S("TIPO"))->SetAsInteger(int(FTipo));
}

void TCad_PedidoDescontoItem::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    // The check needs the rule's company, period and ID, so a list whose owner is not a rule is
    // saved without it.
    if (auto *r = dynamic_cast<TCad_PedidoDesconto *>(Owner()))
        TValidadorPedidoDesconto::ValidarConflitos(this, r);
}

// Runs up to three searches against rules of other kinds, then one chosen by the kind for
// duplicates of its own. Multi-product rules have no product here and match no case, so their
// conflicts are found through the item rows.
void TValidadorPedidoDesconto::ValidarConflitos(TCad_PedidoDesconto *r)
{
    const auto F = [r](const char *c) { return r->Campo(QLatin1String(c)); };
    const int t = F("TIPO")->AsInteger();
    const bool lComProduto = !F("FK_PRODUTO")->IsNull();
    const Variant lProduto = F("FK_PRODUTO")->AsVariant();
    // Searches the product in headers and item rows of other rules. The rule's own kind isn't left
    // out, so a second rule of the same kind for that product is refused too. Kind 9 is exempt
    // because a product may have one such rule for each price table.
    if (lComProduto && !Entre(t, {3, 9, 11}))
        TBusca(r, false)
            .MesmaEmpresa()
            .E(TextoDoProdutoEmItem(), {lProduto, lProduto})
            .E(S("PD.TIPO not in (3, 11, 19)"))
            .SeExiste(kOutroTipoProduto);
    // A rule without a product covers the whole company, so any overlapping rule of a different
    // kind blocks it, apart from the ignored ones.
    if (!lComProduto && Entre(t, {1, 2, 5, 6}))
        TBusca(r, false)
            .MesmaEmpresa()
            .E(S("PD.TIPO <> ? and PD.TIPO not in ") + kIgnorados, {Variant(t)})
            .SeExiste(S("Já existe um desconto global/produto de outro tipo cadastrado para essa empresa!"));
    // Also catches company-wide rules, recognised by their empty product. Multi-product rules have
    // an empty product too, and would be taken for company-wide ones if kIgnorados did not leave
    // them out.
    if (lComProduto && !Entre(t, {3, 11}))
        TBusca(r, false)
            .MesmaEmpresa()
            .E(S("PD.TIPO not in ") + kIgnorados)
            .E(S("((PD.FK_PRODUTO = ? and PD.TIPO <> ?) or PD.FK_PRODUTO is null)"), {lProduto, Variant(t)})
            .SeExiste(kOutroTipoProduto);
    // Gives a fresh search at each call, since conditions accumulate in the object. It does not
    // filter by company; cases that need that add MesmaEmpresa.
    const auto Tipo = [&] { return TBusca(r, false).E(S("PD.TIPO = ?"), {Variant(t)}); };
    switch (t) {
    // Steps may coexist, duplicates may not: for rules without a product, one from 5 units and one
    // from 10 pass, but a second one from 5 is refused.
    case TPdDs_AcimaXdescontoY:
        Tipo().MesmaEmpresa().E(S("PD.ACIMAX_QUANTIDADE = ?"), {F("ACIMAX_QUANTIDADE")->AsVariant()})
            .MesmoProdutoOuAmbosSem()
            .SeExiste(S("Quantidade \"Acima X\" já cadastrada em outro desconto!"));
        break;
    case TPdDs_AcimaXtrocaTabela:
        // Runs for a new record; saving changes to an existing rule does not repeat this search.
        if (r->DtSet()->State() == dsInsert)
            Tipo().MesmaEmpresa().E(S("PD.TRTB_QUANTIDADE = ?"), {F("TRTB_QUANTIDADE")->AsVariant()})
                .MesmoProdutoOuAmbosSem()
                .SeExiste(S("Quantidade para trocar a tabela de preço já cadastrada em outro desconto!"));
        break;
    // No company condition is added, so the search covers the rules of all companies.
    case TPdDs_PercentualDescontoEcommerce:
        Tipo().MesmoProdutoOuAmbosSem().E(S("PD.ECOMMERCE_DESCONTO is not null"))
            .SeExiste(S("Percentual de desconto ou Periodo já cadastrado para este produto!"));
        break;
    case TPdDs_VariedadeProdutosXTrocaTabela:
    case TPdDs_XQtdProdutosTrocaTabela:
        Tipo().MesmaEmpresa().E(S("PD.QUANTIDADE_VARIEDADE = ?"), {F("QUANTIDADE_VARIEDADE")->AsVariant()})
            .MesmoProdutoOuAmbosSem()
            .SeExiste(t == TPdDs_VariedadeProdutosXTrocaTabela
                          ? S("Quantidade de variedade já cadastrada em outro desconto!")
                          : S("Quantidade de Produtos já cadastrada em outro desconto!"));
        break;
    // Product and price table are compared together: the same product with tables 1 and 2 passes,
    // and a second rule for table 1 in an overlapping period is refused.
    case TPdDs_PercentualDescontoPorTabela:
        Tipo().MesmaEmpresa()
            .E(S("PD.FK_PRODUTO = ? and PD.FK_TABELA_PRECO_DESCONTO = ?"),
               {lProduto, F("FK_TABELA_PRECO_DESCONTO")->AsVariant()})
            .SeExiste(S("Já existe uma promoção válida deste tipo com a mesma tabela de preço cadastrada para este "
                        "produto!"));
        break;
    // Two searches: first for the same grade, then for a rule of this kind whose product belongs
    // to the grade.
    case TPdDs_LeveXpagueYPorGrade:
        Tipo().MesmaEmpresa().E(S("PD.FK_PRODUTO_GRADE = ?"), {F("FK_PRODUTO_GRADE")->AsVariant()})
            .SeExiste(S("Já existe uma promoção válida deste tipo cadastrada para esta Grade de produtos!"));
        Tipo().MesmaEmpresa()
            .E(S("PD.FK_PRODUTO in (select PGI.FK_PRODUTO from PRODUTO_GRADE_ITEM PGI where PGI.FK_PRODUTO_GRADE = ?)"),
               {F("FK_PRODUTO_GRADE")->AsVariant()})
            .SeExiste(S("Já existe uma promoção válida cadastrada com os itens desta Grade de produtos!"));
        break;
    case TPdDs_CompreXGanheYEcommerce:
        Tipo().MesmoProdutoOuAmbosSem().E(S("PD.FK_PRODUTO_BRINDE is not null"))
            .SeExiste(S("Desconto já cadastrado para este produto!"));
        break;
    default:
        break;
    }
}

// Checks one item row against the other rules and then against the other item lists of its own
// rule. Rows being deleted or without a product cannot clash and are skipped.
void TValidadorPedidoDesconto::ValidarConflitos(TCad_PedidoDescontoItem *pItem, TCad_PedidoDesconto *r)
{
    if (pItem->DtSet()->RegStatus() == RegSt_Deleting || pItem->Campo(S("FK_PRODUTO"))->IsNull())
        return;
    const Variant lProduto = pItem->Campo(S("FK_PRODUTO"))->AsVariant();
    // Unlike the rule-level searches, this one leaves out no kind: any active rule of the company
    // with this product in an overlapping period is a conflict.
    if (TBusca(r, true).MesmaEmpresa().E(TextoDoProdutoEmItem(), {lProduto, lProduto}).Existe())
        Recusar(kOutroTipoProduto);
    // The search above excludes the rule by its ID, so a product in both its main and gift lists
    // has to be looked for in memory. The row each other list stands on is compared, and empty
    // lists are passed over first because they have no row to read.
    for (TCad_PedidoDescontoItem *l : r->ComponentsOf<TCad_PedidoDescontoItem>())
        if (l != pItem && !l->DtSet()->IsEmpty() && l->Campo(S("FK_PRODUTO"))->AsVariant() == lProduto)
            Recusar(kOutroTipoProduto);
}
