/*
 * Turns a grade, a parent record, into one product per chosen combination of size, colour and
 * specification, and keeps those products in step with it. An editor loads the choices, Execute
 * settles the combination list, and GravarCombinacoes writes it in one transaction: read the
 * grade, create or update each ticked combination, copy the detail tables, then deactivate the
 * grade's other products. The complete editor crosses three tick lists; the dynamic one keeps an
 * explicit list of combinations. The weight, picture and e-commerce modes, set by SetTemplateID,
 * decide what is copied, so they must be right before Execute. Table columns are looked up in the
 * database, and optional ones it lacks are skipped.
 */
#include "produto/TOtr_ProdutoGradeItem.h"

#include "Auxiliares.h"
#include "TPZ_String.h"

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TProdutoGradeEZelnar.h"
#include "enums/TProdutoGradeImagem.h"
#include "enums/TProdutoGradePeso.h"
#include "enums/TProdutoGradeTipo.h"

namespace {

// Null and empty variants both count as no value. Zero does not, which is why Condicao tests for
// it separately.
bool Nulo(const Variant &v)
{
    return v.IsNull() || v.IsEmpty();
}

// Gives statements a true null parameter in place of an empty variant.
Variant OuNulo(const Variant &v)
{
    return Nulo(v) ? Variant::Null() : v;
}

// "(COLUNA is null)" or "(COLUNA = ?)" with the value appended to pValores.
QString Condicao(const QString &pColuna, const Variant &pValor, std::vector<Variant> &pValores)
{
    // A zero key counts as no key and so looks for a null column; "= null" would match no row in
    // SQL.
    if (Nulo(pValor) || (pValor.AsString() == S("0")))
        return S("(%1 is null)").arg(pColuna);
    pValores.push_back(pValor);
    // The marker is numbered after the push. With the product id already in pValores, the first
    // key becomes :V2, which is its position in the list.
    return S("(%1 = :V%2)").arg(pColuna).arg(pValores.size());
}

// These four arrays run in parallel, and their index is the dimension used throughout: 0 size, 1
// colour, 2 specification. Reordering one means reordering all of them and the three lists.
const char *kTabelaLista[] = {"PRODUTO_TAMANHO", "PRODUTO_COR", "PRODUTO_ESPECIFICACAO"};
const char *kTextoLista[] = {"TAMANHO", "DESCRICAO", "DESCRICAO"};
const char *kColunaItem[] = {"FK_PRODUTO_TAMANHO", "FK_PRODUTO_COR", "FK_PRODUTO_ESPECIFICACAO"};
const char *kTemplateLista[] = {"PRODUTO_GRADE_TEMPL_TAM", "PRODUTO_GRADE_TEMPL_COR", "PRODUTO_GRADE_TEMPL_ESPEC"};

// The grade columns a variant takes; copied as numbers (a null becomes 0) or as they are.
const char *kNumeros[] = {"TIPO",           "EMBALAGEM_QUANT_ITENS", "CUBAGEM",     "PESO_BRUTO",      "PESO_LIQUIDO",
                          "CUSTO",          "FATOR_CONVERSAO",       "FATOR_CONVERSAO_TIPO", "GUARNICOES",
                          "PORCAO_POR_PESSOA", "QUANTIDADE",         "VALOR_NUTRICIONAL", "VALIDADE_DIAS"};
// These go over unchanged, so a null in the grade also empties the variant's column. A name
// missing from either table is passed over, which lets the list hold columns some databases lack.
const char *kComoEstao[] = {"FK_PRODUTO_SUBGRUPO", "FK_PRODUTO_MARCA",     "FK_PRODUTO_UNIDADE",  "FK_PRODUTO_UNIDADE_2",
                            "FK_CLASSIFICACAO_FISCAL", "TEMPO_PREPARO",    "OBSERVACAO",          "VALIDADE_TIPO",
                            "FK_CLASSIFICACAO_SEM_SIMILAR", "FK_CLASSIFICACAO_IPI", "FK_CEST",    "FK_CENTRO_CUSTO",
                            "FK_PRODUTO_COLECAO",  "PRODUCAO_STATUS",      "SITE_UTILIZA",        "CONTROLA_LOTE_SERIE",
                            "IMPRIME_COZINHA",     "IND_ESCALA_TIPO",      "IND_ESCALA_CNPJ",     "ORIGEM_PRODUTO",
                            "VALOR_MINIMO_VENDA",  "QTDE_MINIMA_VENDA",    "DESCONTO_MAXIMO"};

}  // namespace

// How one grade sub-table reaches the variant's table.
struct TOtr_ProdutoGradeItem::TSincronia {
    enum TApagar {
        Nunca,
        ForaDaListaENulos,  // with rows in the grade: the variant's rows not among them, null keys too
        ForaDaLista,        // with rows in the grade: those not among them; null keys stay
        Sempre              // as ForaDaLista, and every row when the grade has none
    };
    QString Origem;
    QString FkOrigem;
    QString Destino;
    QString FkDestino;
    // Generator that supplies the ID of an inserted row.
    QString Gerador;
    QStringList Chave;    // what finds the variant's row, besides its product
    QStringList Colunas;  // copied; the key included
    TApagar Apagar = Nunca;
    bool SoInclui = false;  // a row the variant has already is left as it is
    // Values written on insert alone; an update leaves those columns as they stand in the variant.
    std::vector<std::pair<QString, Variant>> NaInclusao;
};

// Starts without a template, so the modes come from the general configuration until a positive
// template id is set.
TOtr_ProdutoGradeItem::TOtr_ProdutoGradeItem(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    SetTemplateID(0);
}

void TOtr_ProdutoGradeItem::SetTemplateID(qint32 pValue)
{
    // Zero and negatives mean no template. Without a loaded configuration the modes keep the
    // values they had.
    if (pValue < 1) {
        FTemplateID = 0;
        if (TSysCfg *c = GSysCfg(); c && c->Geral()) {
            FModoPeso = c->Geral()->GradeInserePesoPor;
            FModoImagem = c->Geral()->GradeInsereImagemPor;
            FModoEZelnar = c->Geral()->GradeInsereeZelnarPor;
        }
        return;
    }
    FTemplateID = pValue;
    TAbsDataBase *b = Transaction()->AbsDataBase();
    const auto lModos = b->GetLookup(Variant(pValue), S("ID"), S("PRODUTO_GRADE_TEMPLATE"),
                                     QStringList{S("GRADE_PESO"), S("GRADE_IMAGEM"), S("GRADE_EZELNAR")});
    // A template that is not found, or a mode column that is null, gives mode 0.
    const auto Modo = [&](size_t i) { return i < lModos.size() && !Nulo(lModos[i]) ? lModos[i].AsInteger() : 0; };
    FModoPeso = TProdutoGradePeso(Modo(0));
    FModoImagem = TProdutoGradeImagem(Modo(1));
    FModoEZelnar = TProdutoGradeEZelnar(Modo(2));
}

// Reads the whole result into memory and closes the query, so callers can run further statements
// while they walk the rows. It is also called with a transaction already open on the same object,
// so the code relies on StartTransaction and Commit being nestable there.
std::vector<std::vector<Variant>> TOtr_ProdutoGradeItem::Selecionar(const QString &pSQL,
                                                                    const std::vector<Variant> &pValores)
{
    std::vector<std::vector<Variant>> lLinhas;
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(pSQL);
        // Values are bound by position, not by marker name: their order must follow the markers in
        // the text, and a value needed twice is passed twice.
        for (size_t i = 0; i < pValores.size(); ++i)
            q.Params(int(i)).SetValue(pValores[i]);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            std::vector<Variant> l;
            l.reserve(size_t(q.FieldCount()));
            for (int c = 0; c < q.FieldCount(); ++c)
                l.push_back(q.Field(c).AsVariant());
            lLinhas.push_back(std::move(l));
        }
        q.Close();
        t->Commit();
    } catch (...) {
        // An outer method catches the same error and tests InTransaction as well, because the
        // rollback here may already have ended the transaction.
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
    return lLinhas;
}

// Opens no transaction of its own; the methods that lead here have started one, so that several
// statements succeed or fail together.
void TOtr_ProdutoGradeItem::Executar(const QString &pSQL, const std::vector<Variant> &pValores)
{
    Transaction()->AbsDataBase()->ExecuteSQL(Transaction(), pSQL, pValores);
}

// Answers from FColunas after the first read of a table, so a column added later is not seen by
// this object. A table that does not exist gives an empty set, which callers use as the test for
// its presence. Pass the name as the Firebird catalogue stores it, in upper case here.
const QSet<QString> &TOtr_ProdutoGradeItem::Colunas(const QString &pTabela)
{
    auto i = FColunas.find(pTabela);
    if (i != FColunas.end())
        return *i;
    QSet<QString> l;
    // The catalogue's names are padded to a fixed width, so they are trimmed before being compared
    // with the lists above.
    for (const auto &r : Selecionar(S("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T"),
                                    {Variant(pTabela)}))
        l.insert(r[0].AsString().trimmed().toUpper());
    return *FColunas.insert(pTabela, l);
}

QString TOtr_ProdutoGradeItem::Texto(const QString &pTabela, const QString &pCampo, const Variant &pID)
{
    // No id means no text and no query; MontarDescricao then leaves that part out.
    if (Nulo(pID))
        return QString();
    return VarToStr(Transaction()->AbsDataBase()->GetLookup(pID, S("ID"), pTabela, pCampo));
}

QString TOtr_ProdutoGradeItem::DescricaoTamanho(const Variant &pID)
{
    return Texto(S("PRODUTO_TAMANHO"), S("TAMANHO"), pID);
}

QString TOtr_ProdutoGradeItem::DescricaoCor(const Variant &pID)
{
    return Texto(S("PRODUTO_COR"), S("DESCRICAO"), pID);
}

QString TOtr_ProdutoGradeItem::DescricaoEspecificacao(const Variant &pID)
{
    return Texto(S("PRODUTO_ESPECIFICACAO"), S("DESCRICAO"), pID);
}

QString TOtr_ProdutoGradeItem::MontarDescricao(const QString &pGrade, const QString &pTamanho, const QString &pCor,
                                               const QString &pEspecificacao)
{
    // Size keeps its letter case while colour and specification are upper-cased. Grade "Camisa",
    // size "P", colour "azul" and no specification give "Camisa - P - AZUL".
    QString d = pGrade;
    if (!pTamanho.isEmpty())
        d += S(" - ") + pTamanho;
    if (!pCor.isEmpty())
        d += S(" - ") + pCor.toUpper();
    if (!pEspecificacao.isEmpty())
        d += S(" - ") + pEspecificacao.toUpper();
    // The limit cuts from the end, so with a long grade name it is the size, colour and
    // specification that get shortened first.
    return d.left(80);
}

// The callback is optional. Stages without a countable length report position and maximum as 0.
void TOtr_ProdutoGradeItem::Progresso(const QString &pTexto, int pPosicao, int pMaximo)
{
    if (ProgressEvent)
        ProgressEvent(pTexto, pPosicao, pMaximo);
}

void TOtr_ProdutoGradeItem::LoadFromDB(qint32 pGradeID)
{
    // Collects the colours used by the grade's active products (STATUS 0), each once. Both editors
    // call this version first and then load their own lists.
    FCoresImagem.clear();
    for (const auto &r : Selecionar(S("select PGI.FK_PRODUTO_COR from PRODUTO_GRADE_ITEM PGI\r"
                                      "inner join PRODUTO P on (P.ID = PGI.FK_PRODUTO and P.STATUS = 0)\r"
                                      "where PGI.FK_PRODUTO_GRADE = :G and PGI.FK_PRODUTO_COR is not null\r"
                                      "group by PGI.FK_PRODUTO_COR"),
                                    {Variant(pGradeID)}))
        FCoresImagem << r[0].AsInteger();
}

void TOtr_ProdutoGradeItem::MarcaDesmarca(int pX, int pLinha)
{
    auto &l = FListas[pX];
    // A row outside the list is ignored; pX has to be a dimension from 0 to 2.
    if (pLinha < 0 || pLinha >= int(l.size()))
        return;
    l[size_t(pLinha)].Selecionado = !l[size_t(pLinha)].Selecionado;
}

void TOtr_ProdutoGradeItem::DesmarcaTodos(int pX)
{
    for (auto &v : FListas[pX])
        v.Selecionado = false;
}

// One tick in whichever dimension is enough here. The complete editor replaces this check with one
// that fills the gaps instead of raising.
void TOtr_ProdutoGradeItem::ValidarRegistroItens()
{
    for (const auto &l : FListas)
        for (const auto &v : l)
            if (v.Selecionado)
                return;
    throw TExceptionValidacao(S("Não foi selecionado nenhum Tamanho, Cor ou Especificação!"));
}

void TOtr_ProdutoGradeItem::ValidarRegistroItensDinamicos()
{
    for (const auto &c : FFinal)
        if (c.Selecionado)
            return;
    // Two different messages: combinations exist but none is ticked, or the list has nothing in
    // it.
    if (!FFinal.empty())
        throw TExceptionValidacao(S("Não foi selecionado nenhum Item!"));
    throw TExceptionValidacao(S("Não foi adicionado nenhum Item!"));
}

void TOtr_ProdutoGradeItem::CarregarGrade(qint32 pGradeID)
{
    FGrade.clear();
    // The set is turned into a list so that one fixed order serves both the query and the map
    // below; Selecionar returns values by position, without names.
    QStringList lCols;
    const QSet<QString> &g = Colunas(S("PRODUTO_GRADE"));
    for (const QString &c : g)
        lCols << c;
    const auto r = Selecionar(S("select %1 from PRODUTO_GRADE where ID = :G").arg(lCols.join(S(", "))), {Variant(pGradeID)});
    // Raised inside the caller's transaction, before a product has been written.
    if (r.empty())
        throw TExceptionValidacao(S("Grade não encontrada!"));
    for (int i = 0; i < lCols.size(); ++i)
        FGrade.insert(lCols[i], r[0][size_t(i)]);
}

// Creates one variant. Its id is reserved first because the reference, and possibly the barcode,
// are built from it; then come the product row, the barcode, the copied details and lastly the row
// linking it to the grade. Returns the new id, which the caller needs to keep the product active.
qint32 TOtr_ProdutoGradeItem::GerarProduto(qint32 pGradeID, const TCombinacaoGrade &pItem, bool pAtualizaPreco)
{
    TAbsDataBase *b = Transaction()->AbsDataBase();
    const qint32 lID = b->GetAutoIncrement(S("GEN_PRODUTO"), Transaction());
    const QSet<QString> &lProduto = Colunas(S("PRODUTO"));
    QStringList lNomes{S("ID"), S("DESCRICAO"), S("FK_PRODUTO_TAMANHO"), S("FK_PRODUTO_COR"), S("FK_PRODUTO_ESPECIFICACAO"),
                       S("STATUS")};
    std::vector<Variant> lValores{
        Variant(lID),
        Variant(MontarDescricao(VarToStr(FGrade.value(S("DESCRICAO"))), DescricaoTamanho(pItem.TamanhoID),
                                DescricaoCor(pItem.CorID), DescricaoEspecificacao(pItem.EspecificacaoID))),
        OuNulo(pItem.TamanhoID), OuNulo(pItem.CorID), OuNulo(pItem.EspecificacaoID), Variant(0)};
    const QString lRef = VarToStr(FGrade.value(S("REFERENCIA")));
    lNomes << S("REFERENCIA");
    // The id in front keeps variants of one grade apart: id 1234 with grade reference "AB" gives
    // "1234-AB".
    lValores.push_back(Variant(QString::number(lID) + S("-") + lRef));
    if (lProduto.contains(S("DATA_CADASTRO"))) {
        lNomes << S("DATA_CADASTRO");
        lValores.push_back(Variant::FromDate(b->GetDateTime()));
    }
    // Adds a column only when both the product and the grade table have it. Name and value are
    // pushed together, since the markers are later numbered by position.
    const auto Incluir = [&](const char *c, bool pNumero) {
        const QString n = S(c);
        if (!lProduto.contains(n) || !FGrade.contains(n))
            return;
        // Outside the by-grade mode the three measures are left out of the insert; in the by-size
        // mode CopiarDoTamanho supplies them afterwards, if another variant of that size has them.
        const bool lPeso = n == S("CUBAGEM") || n == S("PESO_BRUTO") || n == S("PESO_LIQUIDO");
        if (lPeso && FModoPeso != TPrgPs_Grade)
            return;
        // Cost follows the same switch as the price table, so creating variants without a price
        // update leaves it unset.
        if (n == S("CUSTO") && !pAtualizaPreco)
            return;
        // The online-store flag comes from the grade only in the by-grade e-commerce mode.
        if (n == S("SITE_UTILIZA") && FModoEZelnar != TPrgEZl_Grade)
            return;
        const Variant v = FGrade.value(n);
        lNomes << n;
        lValores.push_back(pNumero && Nulo(v) ? Variant(0) : v);
    };
    for (const char *c : kNumeros)
        Incluir(c, true);
    for (const char *c : kComoEstao)
        Incluir(c, false);
    // One marker per value, :P0 upwards, so names, markers and values must have equal lengths.
    QStringList lParams;
    for (int i = 0; i < lNomes.size(); ++i)
        lParams << S(":P%1").arg(i);
    Executar(S("insert into PRODUTO (%1) values (%2)").arg(lNomes.join(S(", ")), lParams.join(S(", "))), lValores);

    // The new variant's barcode: its own id where the parameters say so, else a free in-store code.
    const bool lIgualID =
        VarToStr(b->GetLookup(Variant(1), S("ID"), S("PARAMETROS"), S("CODBARRAS_IGUAL_ID"), {}, nullptr, false)) == S("S");
    const QString lCodigo = lIgualID ? QString::number(lID) : TCad_ProdutoCodigoBarra::CodigoLivre(b, Transaction());
    Executar(S("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (:ID, :P, :C)"),
             {Variant(b->GetAutoIncrement(S("GEN_PRODUTO_CODIGO_BARRA"), Transaction())), Variant(lID), Variant(lCodigo)});

    // Called with pNovo true: the product was just inserted, so its detail rows are added without
    // searching for old ones. The barcode goes along for the additional information row.
    SincronizarTudo(pGradeID, lID, true, pAtualizaPreco, lCodigo);
    Executar(S("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR, "
               "FK_PRODUTO_ESPECIFICACAO) values (:ID, :G, :P, :T, :C, :E)"),
             {Variant(b->GetAutoIncrement(S("GEN_PRODUTO_GRADE_ITEM"), Transaction())), Variant(pGradeID), Variant(lID),
              OuNulo(pItem.TamanhoID), OuNulo(pItem.CorID), OuNulo(pItem.EspecificacaoID)});
    return lID;
}

// Rewrites an existing variant from the grade and makes it active again, including one deactivated
// earlier. Its reference and barcode stay as they are, and pAtualizaPreco governs just the price
// table here.
void TOtr_ProdutoGradeItem::AtualizarProduto(qint32 pGradeID, const TCombinacaoGrade &pItem, bool pAtualizaPreco)
{
    const qint32 lID = pItem.ProdutoID.AsInteger();
    const QSet<QString> &lProduto = Colunas(S("PRODUTO"));
    // STATUS is a literal, not a marker, so the four values below still match :P0 to :P3.
    QStringList lSet{S("DESCRICAO = :P0"), S("FK_PRODUTO_TAMANHO = :P1"), S("FK_PRODUTO_COR = :P2"),
                     S("FK_PRODUTO_ESPECIFICACAO = :P3"), S("STATUS = 0")};
    std::vector<Variant> lValores{
        Variant(MontarDescricao(VarToStr(FGrade.value(S("DESCRICAO"))), DescricaoTamanho(pItem.TamanhoID),
                                DescricaoCor(pItem.CorID), DescricaoEspecificacao(pItem.EspecificacaoID))),
        OuNulo(pItem.TamanhoID), OuNulo(pItem.CorID), OuNulo(pItem.EspecificacaoID)};
    // Unlike a new variant, an existing one takes weights, cost and e-commerce flag whatever the modes.
    const auto Incluir = [&](const char *c, bool pNumero) {
        const QString n = S(c);
        if (!lProduto.contains(n) || !FGrade.contains(n))
            return;
        const Variant v = FGrade.value(n);
        lValores.push_back(pNumero && Nulo(v) ? Variant(0) : v);
        // Numbered after the push: four fixed values come first, so the first column added is the
        // fifth value and gets :P4.
        lSet << S("%1 = :P%2").arg(n).arg(lValores.size() - 1);
    };
    for (const char *c : kNumeros)
        Incluir(c, true);
    for (const char *c : kComoEstao)
        Incluir(c, false);
    // The product id goes last because the where clause, with its marker, ends the statement.
    lValores.push_back(Variant(lID));
    Executar(S("update PRODUTO set %1 where ID = :ID").arg(lSet.join(S(", "))), lValores);
    SincronizarTudo(pGradeID, lID, false, pAtualizaPreco, QString());
    // Touches the link row only when a dimension changed. "Is distinct from" treats two nulls as
    // equal, which a plain "<>" would not, and the three values are passed twice because binding
    // is by position.
    if (!Nulo(pItem.ID))
        Executar(S("update PRODUTO_GRADE_ITEM set FK_PRODUTO_TAMANHO = :T, FK_PRODUTO_COR = :C, "
                   "FK_PRODUTO_ESPECIFICACAO = :E where ID = :ID and (FK_PRODUTO_TAMANHO is distinct from :T2 "
                   "or FK_PRODUTO_COR is distinct from :C2 or FK_PRODUTO_ESPECIFICACAO is distinct from :E2)"),
                 {OuNulo(pItem.TamanhoID), OuNulo(pItem.CorID), OuNulo(pItem.EspecificacaoID), pItem.ID,
                  OuNulo(pItem.TamanhoID), OuNulo(pItem.CorID), OuNulo(pItem.EspecificacaoID)});
}

// Kept apart so that a full save and AtualizarConversoesVariantes apply the same rules. With
// Sempre, a grade that has lost its last conversion clears the variants' conversions too.
TOtr_ProdutoGradeItem::TSincronia TOtr_ProdutoGradeItem::Conversoes()
{
    return {S("PRODUTO_GRADE_CONVERSAO"), S("FK_PRODUTO_GRADE"), S("PRODUTO_CONVERSAO"), S("FK_PRODUTO"),
            S("GEN_PRODUTO_CONVERSAO"), {S("UUID")}, {S("UUID"), S("FK_PRODUTO_UNIDADE"), S("OPERACAO"), S("FATOR")},
            TSincronia::Sempre, false, {}};
}

// Carries the grade's unit conversions to its variants without regenerating them. Status is not
// looked at, so deactivated variants are updated as well. One failure undoes the run for all of
// them.
void TOtr_ProdutoGradeItem::AtualizarConversoesVariantes(qint32 pGradeID)
{
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        const TSincronia lConversoes = Conversoes();
        for (const auto &r : Selecionar(S("select distinct FK_PRODUTO from PRODUTO_GRADE_ITEM "
                                          "where FK_PRODUTO_GRADE = :G and FK_PRODUTO is not null"),
                                        {Variant(pGradeID)}))
            Sincronizar(lConversoes, pGradeID, r[0].AsInteger(), false);
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
}

// Describes each detail table as a TSincronia and hands them to Sincronizar in order. pNovo skips
// the searches for existing rows and brings in tables that the modes would otherwise hold back;
// pCodigoBarra is used for a new variant alone.
void TOtr_ProdutoGradeItem::SincronizarTudo(qint32 pGradeID, qint32 pProdutoID, bool pNovo, bool pAtualizaPreco,
                                            const QString &pCodigoBarra)
{
    const auto L = [](std::initializer_list<const char *> l) {
        QStringList r;
        for (const char *c : l)
            r << S(c);
        return r;
    };
    std::vector<TSincronia> lTabelas;
    // Prices are matched by price table and never deleted, so a price the variant has for a table
    // absent from the grade survives.
    if (pAtualizaPreco)
        lTabelas.push_back({S("PRODUTO_GRADE_VALOR"), S("FK_PRODUTO_GRADE"), S("PRODUTO_PRECO"), S("FK_PRODUTO"),
                            S("GEN_PRODUTO_PRECO"), L({"FK_TABELA_PRECO"}), L({"FK_TABELA_PRECO", "LUCRO", "VALOR"}),
                            TSincronia::Nunca, false, {}});
    // Matched by fiscal group. A group the variant has and the grade lacks stays untouched.
    lTabelas.push_back({S("PRODUTO_GRADE_FISCAL"), S("FK_PRODUTO_GRADE"), S("PRODUTO_FISCAL"), S("FK_PRODUTO"),
                        S("GEN_PRODUTO_FISCAL"), L({"FK_PRODUTO_FISCAL_GRUPO"}),
                        L({"FK_PRODUTO_FISCAL_GRUPO", "ORIGEM_MERCADORIA", "FK_ICMS", "FK_FCP", "ICMS_CST_INTERNO",
                           "FK_BL_DESC_INTERNO", "ICMS_CST_INTERESTADUAL", "FK_BL_DESC_INTERESTADUAL", "IPI_CST",
                           "IPI_PERCENTUAL", "PIS_CST", "PIS_PERCENTUAL", "COFINS_CST", "COFINS_PERCENTUAL",
                           "ISS_PERCENTUAL", "BC_SUBS_TRIBUTARIA", "VALOR_SUBS_TRIBUTARIA", "FK_BL_PT_DESC_INTERNO",
                           "FK_BL_PT_DESC_INTERESTADUAL", "FK_CODIGO_ENQUADRAMENTO_IPI", "FCP_ST", "FCP_ST_BASE",
                           "ALIQ_CONS", "BENEFICIO_CODIGO", "CSOSN_PADRAO"}),
                        TSincronia::Nunca, false, {}});
    // CST and CCLASSTRIB go as text both ways, so leading zeros stay.
    lTabelas.push_back({S("PRODUTO_GRADE_RTC"), S("FK_PRODUTO_GRADE"), S("PRODUTO_RTC"), S("FK_PRODUTO"),
                        S("GEN_PRODUTO_RTC"), {}, L({"CST", "CCLASSTRIB"}), TSincronia::Nunca, false, {}});
    // Suppliers are matched by UUID. Once the grade has suppliers, the variant's own rows go,
    // those without a UUID included; a grade with none leaves the variant's suppliers alone.
    lTabelas.push_back({S("PRODUTO_GRADE_FORNECEDOR"), S("FK_PRODUTO_GRADE"), S("PRODUTO_FORNECEDOR"), S("FK_PRODUTO"),
                        S("GEN_PRODUTO_FORNECEDOR"), L({"UUID"}),
                        L({"UUID", "FK_FORNECEDOR", "IPI_PERCENTUAL", "PRECO_COMPRA", "VALOR_BRUTO",
                           "DESCONTO_PERCENTUAL_1", "DESCONTO_PERCENTUAL_2", "ACRESCIMO_PERCENTUAL", "PRECO_CUSTO",
                           "ICMS_ST_UNITARIO", "FCP_ST_VALOR", "PRINCIPAL", "NRO_FCI", "IPI_VALOR", "CBS", "IBS_UF",
                           "IBS_MUN", "ISEL"}),
                        TSincronia::ForaDaListaENulos, false, {}});
    lTabelas.push_back(Conversoes());
    // The grade's videos: a new variant takes them all; an existing one follows them, by link, where the
    // pictures and videos are the grade's.
    if (pNovo || FModoImagem == TPrgImg_Grade)
        lTabelas.push_back({S("PRODUTO_GRADE_VIDEO"), S("FK_PRODUTO_GRADE"), S("PRODUTO_VIDEO"), S("FK_PRODUTO"),
                            S("GEN_PRODUTO_VIDEO"), L({"LINK"}), L({"DESCRICAO", "LINK"}), TSincronia::ForaDaLista, false,
                            {}});
    // Only adds what is missing: a side item the variant already has is not updated, so a TIPO
    // changed there is kept.
    lTabelas.push_back({S("PRODUTO_GRADE_GUARNICAO"), S("FK_PRODUTO_GRADE_PRINCIPAL"), S("PRODUTO_GUARNICOES"),
                        S("FK_PRODUTO_PRINCIPAL"), S("GEN_PRODUTO_GUARNICOES_ID"), L({"FK_PRODUTO_GUARNICAO"}),
                        L({"FK_PRODUTO_GUARNICAO"}), TSincronia::Nunca, true, {{S("TIPO"), Variant(0)}}});
    // Commission rows carrying a UUID the grade no longer has are removed, while rows without a
    // UUID stay.
    lTabelas.push_back({S("PRODUTO_GRADE_COMISSAO"), S("FK_PRODUTO_GRADE"), S("PRODUTO_COMISSAO"), S("FK_PRODUTO"),
                        S("GEN_PRODUTO_COMISSAO"), L({"UUID"}), L({"UUID", "VALOR", "PERCENTUAL"}),
                        TSincronia::ForaDaLista, false, {}});
    // The last three values are given on insert only, so a later save does not reset a limit, a
    // gift quantity or the registration date already in the variant's discount.
    lTabelas.push_back({S("PEDIDO_GRADE_DESCONTO"), S("FK_GRADE"), S("PEDIDO_DESCONTO"), S("FK_PRODUTO"),
                        S("GEN_PEDIDO_DESCONTO"), L({"UUID"}),
                        L({"UUID", "TIPO", "FK_EMPRESA", "DATA_INICIO", "DATA_FINAL", "STATUS", "PRODUTO_DESCONTO",
                           "UTILIZA_SEMANAL", "CHK_DOMINGO", "CHK_SEGUNDA", "CHK_TERCA", "CHK_QUARTA", "CHK_QUINTA",
                           "CHK_SEXTA", "CHK_SABADO", "HORA_INICIAL", "HORA_FINAL"}),
                        TSincronia::ForaDaLista, false,
                        {{S("LIMITE_POR_PEDIDO"), Variant(0)},
                         {S("MULTI_QUANTIDADE_BRINDE"), Variant(1)},
                         {S("DATA_CADASTRO"), Variant::FromDate(Transaction()->AbsDataBase()->GetDateTime())}}});
    // An existing variant takes the additional information only where e-commerce data or weights
    // are ruled by the grade; otherwise values set per variant or per size would be overwritten on
    // each save.
    if (pNovo || FModoEZelnar == TPrgEZl_Grade || FModoPeso == TPrgPs_Grade) {
        TSincronia lInfo{S("PRODUTO_GRADE_INFO_ADICIONAIS"), S("FK_PRODUTO_GRADE"), S("PRODUTO_INFO_ADICIONAIS"),
                         S("FK_PRODUTO"), S("GEN_PRODUTO_INFO_ADICIONAIS"), {},
                         L({"DESCRICAO_COMPLETA", "DESCRICAO_COMPLETA_S_FORMATAR", "TAGS", "COMPRIMENTO", "LARGURA",
                            "ALTURA", "COMP_PROGRESSIVA", "LARG_PROGRESSIVA", "ALT_PROGRESSIVA", "QUANTIDADE_MINIMA",
                            "DESCRICAO_EZELNAR", "META_DESCRICAO", "META_PALAVRA_CHAVE", "PRAZO_REPOSICAO",
                            "FATOR_SUB_SALDO_FIN_ECOMMERCE", "FATOR_SUB_SALDO_FIN_MARKETPLACE", "LIST_IN_FEEDS"}),
                         TSincronia::Nunca, false, {}};
        // Written on insert alone, and only for a new variant, with the barcode GerarProduto has
        // just stored.
        if (pNovo)
            lInfo.NaInclusao.push_back({S("CODIGO_BARRA"), Variant(pCodigoBarra)});
        lTabelas.push_back(lInfo);
    }
    const bool lInfoSincronizada = pNovo || FModoEZelnar == TPrgEZl_Grade || FModoPeso == TPrgPs_Grade;
    for (const TSincronia &s : lTabelas) {
        Sincronizar(s, pGradeID, pProdutoID, pNovo);
        // The codes hang on the variant's fiscal rows, so they can only follow once those rows
        // have been written.
        if (s.Origem == S("PRODUTO_GRADE_FISCAL"))
            SincronizarBeneficios(pGradeID, pProdutoID, pNovo);
    }
    // Comes after the loop because it updates the additional information row that the loop may
    // have just inserted.
    if (lInfoSincronizada)
        DefinirUrlAmigavel(pGradeID, pProdutoID, pNovo);
}

// Reduces a text to what suits an address: unaccented letters, digits and hyphens stay, and inner
// spaces become hyphens. An accented letter or a percent sign is dropped, not replaced: "Camisa
// Pólo 10%" gives "Camisa-Plo-10".
QString TOtr_ProdutoGradeItem::LimparTextoUrl(const QString &pTexto)
{
    QString r;
    for (const QChar c : pTexto.trimmed()) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == 8)
            r += c;
        else if (u == ' ')
            r += QLatin1Char('-');
    }
    return r;
}

void TOtr_ProdutoGradeItem::DefinirUrlAmigavel(qint32 pGradeID, qint32 pProdutoID, bool pNovo)
{
    // The variant's address in the online store: its id and the grade's address, cleaned; "-R" when taken.
    if (!Colunas(S("PRODUTO_GRADE_INFO_ADICIONAIS")).contains(S("URL_AMIGAVEL")) ||
        !Colunas(S("PRODUTO_INFO_ADICIONAIS")).contains(S("URL_AMIGAVEL")))
        return;
    const auto g = Selecionar(S("select first 1 URL_AMIGAVEL from PRODUTO_GRADE_INFO_ADICIONAIS where FK_PRODUTO_GRADE = :G "
                                "order by ID"),
                              {Variant(pGradeID)});
    // Without an additional information row in the grade, the variant's address is left as it is.
    if (g.empty())
        return;
    const Variant lGrade = g[0][0];
    // With no address in the grade a new variant has nothing to set, while an existing one goes on
    // and has its address emptied.
    if (Nulo(lGrade) && pNovo)
        return;
    const QString lTexto = TPZ_String::SemAcento(LimparTextoUrl(VarToStr(lGrade))).trimmed();
    QString lUrl;
    if (!lTexto.isEmpty()) {
        // The id in front sets variants of one grade apart: product 57 and "camisa-polo" give
        // "57-camisa-polo", or "57-camisa-polo-R" when another product already holds that address.
        lUrl = QString::number(pProdutoID) + S("-") + lTexto;
        if (!Selecionar(S("select first 1 ID from PRODUTO_INFO_ADICIONAIS where URL_AMIGAVEL = :U and FK_PRODUTO <> :P"),
                        {Variant(lUrl), Variant(pProdutoID)})
                 .empty())
            lUrl += S("-R");
    }
    Executar(S("update PRODUTO_INFO_ADICIONAIS set URL_AMIGAVEL = :U where FK_PRODUTO = :P"), {Variant(lUrl), Variant(pProdutoID)});
}

void TOtr_ProdutoGradeItem::SincronizarBeneficios(qint32 pGradeID, qint32 pProdutoID, bool pNovo)
{
    // Each grade fiscal row's benefit codes under the variant's fiscal row of the same group, matched by UUID.
    if (Colunas(S("PRODUTO_COD_BEN_GRADE")).isEmpty() || Colunas(S("PRODUTO_CODIGO_BENEFICO")).isEmpty())
        return;
    // The join finds, for each code of the grade, the variant's fiscal row of the same group. A
    // code whose group the variant lacks drops out. Columns are read by position below: 0 is that
    // fiscal row, then the code, kind, principal mark and UUID.
    const auto lCodigos = Selecionar(
        S("select F.ID, B.CBENEF, B.TIPO, B.PRINCIPAL, B.UUID from PRODUTO_GRADE_FISCAL GF\r"
          "inner join PRODUTO_COD_BEN_GRADE B on (B.FK_PRODUTO_GRADE_FISCAL = GF.ID)\r"
          "inner join PRODUTO_FISCAL F on (F.FK_PRODUTO = :P and F.FK_PRODUTO_FISCAL_GRUPO = GF.FK_PRODUTO_FISCAL_GRUPO)\r"
          "where GF.FK_PRODUTO_GRADE = :G order by GF.ID, B.ID"),
        {Variant(pProdutoID), Variant(pGradeID)});
    TAbsDataBase *b = Transaction()->AbsDataBase();
    std::vector<Variant> lManter;
    for (const auto &r : lCodigos) {
        Variant lExistente;
        // A new variant has no codes yet, so the search is skipped and each code is inserted.
        if (!pNovo) {
            // Without a UUID a code is known by its text and kind.
            const auto e = Nulo(r[4]) ? Selecionar(S("select first 1 ID from PRODUTO_CODIGO_BENEFICO where FK_PRODUTO_FISCAL = "
                                                      ":F and UUID is null and CBENEF = :C and TIPO is not distinct from :T"),
                                                    {r[0], r[1], r[2]})
                                      : Selecionar(S("select first 1 ID from PRODUTO_CODIGO_BENEFICO where FK_PRODUTO_FISCAL = "
                                                      ":F and UUID = :U"),
                                                    {r[0], r[4]});
            if (!e.empty())
                lExistente = e[0][0];
        }
        // Collected whether the code is updated or inserted, since the deletion below spares
        // exactly these UUIDs.
        if (!Nulo(r[4]))
            lManter.push_back(r[4]);
        if (!Nulo(lExistente))
            Executar(S("update PRODUTO_CODIGO_BENEFICO set CBENEF = :C, TIPO = :T, PRINCIPAL = :R where ID = :ID"),
                     {r[1], r[2], r[3], lExistente});
        else
            Executar(S("insert into PRODUTO_CODIGO_BENEFICO (ID, FK_PRODUTO_FISCAL, CBENEF, TIPO, PRINCIPAL, UUID) "
                       "values (:ID, :F, :C, :T, :R, :U)"),
                     {Variant(b->GetAutoIncrement(S("GEN_PRODUTO_CODIGO_BENEFICO"), Transaction())), r[0], r[1], r[2],
                      r[3], r[4]});
    }
    // With no UUID to keep, the "not in" list would be empty and invalid SQL. A grade without
    // codes therefore leaves the variant's codes in place.
    if (pNovo || lManter.empty())
        return;
    // The variant's codes the grade no longer has leave, those without a UUID too.
    std::vector<Variant> v{Variant(pProdutoID)};
    // The product id already holds the first position, so these markers start at :U2.
    QStringList lParams;
    for (const Variant &u : lManter) {
        v.push_back(u);
        lParams << S(":U%1").arg(v.size());
    }
    Executar(S("delete from PRODUTO_CODIGO_BENEFICO where FK_PRODUTO_FISCAL in (select ID from PRODUTO_FISCAL where "
               "FK_PRODUTO = :P) and (UUID is null or UUID not in (%1))").arg(lParams.join(S(", "))),
             v);
}

// Finds another active variant of the grade with the same colour and at least one row in pTabela,
// or gives null. The variant being filled is left out, so it cannot be chosen as its own source.
// The table name is put into the text because SQL takes no parameter there.
Variant TOtr_ProdutoGradeItem::VarianteDaCorCom(const QString &pTabela, qint32 pGradeID, qint32 pProdutoID,
                                                const Variant &pCorID)
{
    // pTabela is one of this class's own product detail tables, never outside input.
    const auto l = Selecionar(S("select first 1 PGI.FK_PRODUTO from PRODUTO_GRADE_ITEM PGI\r"
                                "inner join PRODUTO P on (P.ID = PGI.FK_PRODUTO and P.STATUS = 0)\r"
                                "where PGI.FK_PRODUTO_GRADE = :G and PGI.FK_PRODUTO_COR = :C and PGI.FK_PRODUTO <> :P\r"
                                "and exists (select 1 from %1 X where X.FK_PRODUTO = PGI.FK_PRODUTO)")
                                  .arg(pTabela),
                              {Variant(pGradeID), pCorID, Variant(pProdutoID)});
    return l.empty() ? Variant::Null() : l[0][0];
}

void TOtr_ProdutoGradeItem::CopiarVideosDaCor(qint32 pGradeID, qint32 pProdutoID, const Variant &pCorID)
{
    // A new variant of a colour takes the colour's videos (those of its first active variant with videos),
    // which then stand for the grade's.
    if (Colunas(S("PRODUTO_VIDEO")).isEmpty())
        return;
    const Variant lFonte = VarianteDaCorCom(S("PRODUTO_VIDEO"), pGradeID, pProdutoID, pCorID);
    if (lFonte.IsNull())
        return;
    TAbsDataBase *b = Transaction()->AbsDataBase();
    // Doubles as the parameter list of the deletion at the end: the product first, then one link
    // per video, which is why the markers start at :L2.
    std::vector<Variant> lManter{Variant(pProdutoID)};
    QStringList lParams;
    for (const auto &r : Selecionar(S("select DESCRICAO, LINK from PRODUTO_VIDEO where FK_PRODUTO = :P order by ID"),
                                    {lFonte})) {
        // SincronizarTudo may have given the new variant the grade's videos already, so each link
        // is searched before inserting. If the grade brought A and C and the colour has A and B, A
        // is updated, B is added and C is deleted.
        const auto e = Selecionar(S("select first 1 ID from PRODUTO_VIDEO where FK_PRODUTO = :P and LINK = :L"),
                                  {Variant(pProdutoID), r[1]});
        if (e.empty())
            Executar(S("insert into PRODUTO_VIDEO (ID, FK_PRODUTO, DESCRICAO, LINK) values (:ID, :P, :D, :L)"),
                     {Variant(b->GetAutoIncrement(S("GEN_PRODUTO_VIDEO"), Transaction())), Variant(pProdutoID), r[0], r[1]});
        else
            Executar(S("update PRODUTO_VIDEO set DESCRICAO = :D where ID = :ID"), {r[0], e[0][0]});
        lManter.push_back(r[1]);
        lParams << S(":L%1").arg(lManter.size());
    }
    // The link list is not empty here, because the source was chosen for having videos.
    Executar(S("delete from PRODUTO_VIDEO where FK_PRODUTO = :P and LINK not in (%1)").arg(lParams.join(S(", "))),
             lManter);
}

// Brings one detail table of a variant in line with the grade's. Each grade row is searched in the
// target by product and key, then updated or inserted; rows the grade no longer has are deleted
// afterwards as pS.Apagar directs. It needs the caller's transaction, as a failure half-way would
// leave the table partly changed.
void TOtr_ProdutoGradeItem::Sincronizar(const TSincronia &pS, qint32 pGradeID, qint32 pProdutoID, bool pNovo)
{
    const QSet<QString> &o = Colunas(pS.Origem);
    const QSet<QString> &d = Colunas(pS.Destino);
    if (o.isEmpty() || d.isEmpty())
        return;  // a table this database does not have yet
    QStringList lCols;
    // Only columns present on both sides are copied, so the lists can name columns that one of the
    // tables lacks. This list also fixes the position of each value in the rows read below.
    for (const QString &c : pS.Colunas)
        if (o.contains(c) && d.contains(c))
            lCols << c;
    if (lCols.isEmpty())
        return;
    // A row found by one key alone (its UUID, a video's link) is kept by that key.
    const QString lChaveLista = pS.Chave.size() == 1 ? pS.Chave.first() : QString();
    // True for a single-column key of whatever kind, such as a video's LINK or a price table, not
    // just for a UUID.
    const bool lPorUUID = !lChaveLista.isEmpty() && lCols.contains(lChaveLista);
    const auto lLinhas = Selecionar(
        S("select %1 from %2 where %3 = :G order by ID").arg(lCols.join(S(", ")), pS.Origem, pS.FkOrigem), {Variant(pGradeID)});
    TAbsDataBase *b = Transaction()->AbsDataBase();
    QStringList lManter;
    for (const auto &r : lLinhas) {
        // Builds the search for the matching row. Product 57 with UUID "x" gives "(FK_PRODUTO =
        // :V1) and (UUID = :V2)"; a null UUID gives "(UUID is null)" with no second value. A
        // description without keys searches by product alone.
        std::vector<Variant> lChave{Variant(pProdutoID)};
        QString lOnde = S("(%1 = :V1)").arg(pS.FkDestino);
        for (const QString &k : pS.Chave) {
            // The position is taken from lCols, so a key column must also be listed in Colunas and
            // exist in both tables.
            const Variant v = r[size_t(lCols.indexOf(k))];
            lOnde += S(" and ") + Condicao(k, v, lChave);
        }
        Variant lExistente;
        // A new variant goes straight to the insert, which assumes that nothing else has filled
        // this table for it.
        if (!pNovo) {
            const auto e = Selecionar(S("select first 1 ID from %1 where %2").arg(pS.Destino, lOnde), lChave);
            if (!e.empty())
                lExistente = e[0][0];
        }
        // Noted before the update or insert is decided, so that a row skipped by SoInclui counts
        // as present too.
        if (lPorUUID && !Nulo(r[size_t(lCols.indexOf(lChaveLista))]))
            lManter << r[size_t(lCols.indexOf(lChaveLista))].AsString();
        if (!Nulo(lExistente)) {
            if (pS.SoInclui)
                continue;
            QStringList lSet;
            std::vector<Variant> v;
            // The key column is written back with the value it was found by; marker numbers equal
            // column positions, and the row id follows as the last value.
            for (int i = 0; i < lCols.size(); ++i) {
                lSet << S("%1 = :P%2").arg(lCols[i]).arg(i);
                v.push_back(r[size_t(i)]);
            }
            v.push_back(lExistente);
            Executar(S("update %1 set %2 where ID = :ID").arg(pS.Destino, lSet.join(S(", "))), v);
            continue;
        }
        QStringList lNomes{S("ID"), pS.FkDestino};
        // The first two values match ID and the product column in lNomes; whatever is added below
        // must go to both lists together.
        std::vector<Variant> v{Variant(b->GetAutoIncrement(pS.Gerador, Transaction())), Variant(pProdutoID)};
        for (int i = 0; i < lCols.size(); ++i) {
            lNomes << lCols[i];
            v.push_back(r[size_t(i)]);
        }
        // These columns are checked against the target table only, since the grade has no
        // counterpart for them.
        for (const auto &[n, x] : pS.NaInclusao)
            if (d.contains(n)) {
                lNomes << n;
                v.push_back(x);
            }
        QStringList lParams;
        for (size_t i = 0; i < v.size(); ++i)
            lParams << S(":P%1").arg(i);
        Executar(S("insert into %1 (%2) values (%3)").arg(pS.Destino, lNomes.join(S(", ")), lParams.join(S(", "))), v);
    }
    // Deletion needs an existing variant and a single key column to compare by; without one there
    // is no telling which rows the grade has lost.
    if (pNovo || !lPorUUID || pS.Apagar == TSincronia::Nunca)
        return;
    // A grade without rows is taken as having no say over the variant's rows, except with Sempre,
    // where the statement below then deletes all of them for the product.
    if (lLinhas.empty() && pS.Apagar != TSincronia::Sempre)
        return;
    std::vector<Variant> v{Variant(pProdutoID)};
    QString lSQL = S("delete from %1 where %2 = :P").arg(pS.Destino, pS.FkDestino);
    if (!lManter.isEmpty()) {
        QStringList lParams;
        for (const QString &u : lManter) {
            v.push_back(Variant(u));
            lParams << S(":U%1").arg(v.size());
        }
        const QString lFora = S("%1 not in (%2)").arg(lChaveLista, lParams.join(S(", ")));
        // Take grade keys a and b, and variant rows a, c and one without a key. ForaDaLista
        // deletes c alone, because "not in" is never true for a null; ForaDaListaENulos deletes
        // the row without a key as well.
        lSQL += pS.Apagar == TSincronia::ForaDaListaENulos ? S(" and (%1 is null or %2)").arg(lChaveLista, lFora)
                                                           : S(" and %1").arg(lFora);
    } else if (!lLinhas.empty() && pS.Apagar != TSincronia::ForaDaListaENulos) {
        return;  // grade rows without a key: nothing to tell the variant's apart
    }
    Executar(lSQL, v);
}

void TOtr_ProdutoGradeItem::CopiarDoTamanho(qint32 pGradeID, qint32 pProdutoID, const Variant &pTamanhoID)
{
    // The size's measures: the smallest of its other active variants, column by column.
    const auto r = Selecionar(
        S("select min(P.PESO_LIQUIDO), min(P.PESO_BRUTO), min(P.CUBAGEM), min(I.COMPRIMENTO), min(I.LARGURA),\r"
          "  min(I.ALTURA), min(I.COMP_PROGRESSIVA), min(I.LARG_PROGRESSIVA), min(I.ALT_PROGRESSIVA), count(*)\r"
          "from PRODUTO_GRADE_ITEM PGI\r"
          "inner join PRODUTO P on (P.ID = PGI.FK_PRODUTO and P.STATUS = 0)\r"
          "inner join PRODUTO_INFO_ADICIONAIS I on (I.FK_PRODUTO = PGI.FK_PRODUTO)\r"
          "where PGI.FK_PRODUTO_GRADE = :G and PGI.FK_PRODUTO_TAMANHO = :T and PGI.FK_PRODUTO <> :P"),
        {Variant(pGradeID), pTamanhoID, Variant(pProdutoID)});
    // An aggregate query returns a row even when nothing matches, so the count in column 9 tells
    // whether another variant of the size exists. Without this test the null minimums would erase
    // the measures. A variant without an additional information row is not counted, as the inner
    // join drops it.
    if (r.empty() || r[0][9].AsInteger() == 0)
        return;
    const auto &m = r[0];
    Executar(S("update PRODUTO set PESO_LIQUIDO = :A, PESO_BRUTO = :B, CUBAGEM = :C where ID = :P"),
             {m[0], m[1], m[2], Variant(pProdutoID)});
    // A variant whose grade has no additional information gets the row its dimensions need.
    if (Selecionar(S("select first 1 ID from PRODUTO_INFO_ADICIONAIS where FK_PRODUTO = :P"), {Variant(pProdutoID)}).empty())
        Executar(S("insert into PRODUTO_INFO_ADICIONAIS (ID, FK_PRODUTO) values (:ID, :P)"),
                 {Variant(Transaction()->AbsDataBase()->GetAutoIncrement(S("GEN_PRODUTO_INFO_ADICIONAIS"), Transaction())),
                  Variant(pProdutoID)});
    // Positions 3 to 8 follow the select above: plain dimensions first, then the progressive ones.
    // Changing that select shifts these and the count.
    Executar(S("update PRODUTO_INFO_ADICIONAIS set COMPRIMENTO = :A, LARGURA = :B, ALTURA = :C, COMP_PROGRESSIVA = :D, "
               "LARG_PROGRESSIVA = :E, ALT_PROGRESSIVA = :F where FK_PRODUTO = :P"),
             {m[3], m[4], m[5], m[6], m[7], m[8], Variant(pProdutoID)});
}

void TOtr_ProdutoGradeItem::CopiarImagensDaCor(qint32 pGradeID, qint32 pProdutoID, const Variant &pCorID)
{
    // A new variant of a colour takes the colour's pictures, once per UUID.
    if (Colunas(S("PRODUTO_IMAGEM")).isEmpty())
        return;
    // Null means that no other active variant of this colour has pictures, and the new variant
    // then gets none.
    const Variant lFonte = VarianteDaCorCom(S("PRODUTO_IMAGEM"), pGradeID, pProdutoID, pCorID);
    if (lFonte.IsNull())
        return;
    // The column list comes from the database, so a picture size it has no column for is left out
    // of both the select and the insert.
    QStringList lCols;
    for (const char *c : {"FOTO", "FOTO_EXTENSAO", "FOTO_LOW", "FOTO_LOW_EXTENSAO", "FOTO_HIGH", "FOTO_HIGH_EXTENSAO",
                          "DATA_HORA", "PRINCIPAL", "UUID"})
        if (Colunas(S("PRODUTO_IMAGEM")).contains(S(c)))
            lCols << S(c);
    TAbsDataBase *b = Transaction()->AbsDataBase();
    for (const auto &r : Selecionar(S("select %1 from PRODUTO_IMAGEM where FK_PRODUTO = :P order by ID").arg(lCols.join(S(", "))),
                                    {lFonte})) {
        // Each picture becomes a row with an id of its own, while the UUID is carried over and so
        // is shared with the source's picture. No search comes first, since SincronizarTudo writes
        // no pictures.
        std::vector<Variant> v{Variant(b->GetAutoIncrement(S("GEN_PRODUTO_IMAGEM"), Transaction())), Variant(pProdutoID)};
        QStringList lParams{S(":ID"), S(":P")};
        for (size_t i = 0; i < r.size(); ++i) {
            v.push_back(r[i]);
            lParams << S(":C%1").arg(i);
        }
        Executar(S("insert into PRODUTO_IMAGEM (ID, FK_PRODUTO, %1) values (%2)").arg(lCols.join(S(", ")), lParams.join(S(", "))),
                 v);
    }
}

// Writes the combinations in FFinal. Those with a product are updated, the others created, and
// products of the grade that are not among them are deactivated, so a list with no tick
// deactivates the whole grade. Everything happens in one transaction, and the list is emptied
// whether it succeeds or fails: it must be loaded or built again before the next run.
void TOtr_ProdutoGradeItem::GravarCombinacoes(qint32 pGradeID, bool pAtualizaPreco)
{
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // FGrade is read once for the run; both GerarProduto and AtualizarProduto take their
        // values from it.
        CarregarGrade(pGradeID);
        QList<qint32> lManter;
        const int n = int(FFinal.size());
        for (int i = 0; i < n; ++i) {
            const TCombinacaoGrade &c = FFinal[size_t(i)];
            Progresso(S("Gerando/Atualizando Grade"), i + 1, n);
            // An unticked combination is not noted in lManter, and that is how its product comes
            // to be deactivated below.
            if (!c.Selecionado)
                continue;
            if (!Nulo(c.ProdutoID)) {
                AtualizarProduto(pGradeID, c, pAtualizaPreco);
                lManter << c.ProdutoID.AsInteger();
                continue;
            }
            const qint32 lNovo = GerarProduto(pGradeID, c, pAtualizaPreco);
            lManter << lNovo;
            // Measures, pictures and videos are taken from sister variants for new products alone;
            // they come after GerarProduto because they update or add to rows it has written.
            if (FModoPeso == TPrgPs_Tamanho && !Nulo(c.TamanhoID))
                CopiarDoTamanho(pGradeID, lNovo, c.TamanhoID);
            if (FModoImagem == TPrgImg_Cor && !Nulo(c.CorID)) {
                CopiarImagensDaCor(pGradeID, lNovo, c.CorID);
                CopiarVideosDaCor(pGradeID, lNovo, c.CorID);
            }
        }
        // Has to wait for the end of the loop, when the ids of the new products are known as well.
        InativarRestantes(pGradeID, lManter);
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        FFinal.clear();
        throw;
    }
    FFinal.clear();
}

// Deactivates the grade's products except those in pManter; an empty list deactivates them all.
// Rows are kept, so a later save can find the same product again and reactivate it. Runs in the
// caller's transaction.
void TOtr_ProdutoGradeItem::InativarRestantes(qint32 pGradeID, const QList<qint32> &pManter)
{
    Progresso(S("Finalizando"), 0, 0);
    QString lSet = S("STATUS = 1");
    // These two columns are set only where the database has them; the STATUS change does not
    // depend on them.
    if (Colunas(S("PRODUTO")).contains(S("STATUS_MOBILE")))
        lSet += S(", STATUS_MOBILE = 1");
    if (Colunas(S("PRODUTO")).contains(S("GRADE_PRINCIPAL")))
        lSet += S(", GRADE_PRINCIPAL = 'N'");
    std::vector<Variant> v{Variant(pGradeID)};
    QString lSQL = S("update PRODUTO set %1 where ID in (select FK_PRODUTO from PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = :G)")
                       .arg(lSet);
    // The clause is left out for an empty list, because "not in ()" is not valid SQL.
    if (!pManter.isEmpty()) {
        QStringList lIds;
        for (qint32 id : pManter)
            lIds << QString::number(id);  // numbers only
        lSQL += S(" and ID not in (%1)").arg(lIds.join(S(", ")));
    }
    Executar(lSQL, v);
}

void TOtr_ProdutoGradeItem::InativarTodosProdutos(qint32 pGradeID)
{
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        InativarRestantes(pGradeID, {});
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
}

void TOtr_ProdutoGradeItem::AtivarTodosProdutos(qint32 pGradeID)
{
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // Changes STATUS alone: the mobile status and the main-variant mark keep what
        // InativarRestantes gave them.
        Executar(S("update PRODUTO set STATUS = 0 where ID in "
                   "(select FK_PRODUTO from PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = :G)"),
                 {Variant(pGradeID)});
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
}

// ---- complete editor

void TOtr_ProdutoGradeItemCompleto::LoadFromDB(qint32 pGradeID)
{
    // The base version fills the list of colours in use, which the steps below do not.
    TOtr_ProdutoGradeItem::LoadFromDB(pGradeID);
    for (int x = 0; x < 3; ++x) {
        const QString lTab = S(kTabelaLista[x]);
        const QString lTexto = S(kTextoLista[x]);
        const QString lCol = S(kColunaItem[x]);
        // A value counts as ticked when an active variant of this grade uses it. The third column
        // holds that as 1 or 0, and both orderings below sort by it, ticked values first.
        QString lSQL = S("select R.ID, R.%1, case when exists(select 1 from PRODUTO_GRADE_ITEM PGI\r"
                         "  inner join PRODUTO P on (P.ID = PGI.FK_PRODUTO and P.STATUS = 0)\r"
                         "  where PGI.FK_PRODUTO_GRADE = :G and PGI.%2 = R.ID) then 1 else 0 end SELECIONADO\r"
                         "from %3 R\r")
                           .arg(lTexto, lCol, lTab);
        std::vector<Variant> v{Variant(pGradeID)};
        // A template narrows the list to its own values in its own sequence, so a value in use but
        // outside the template is not shown. Its marker comes after :G in the text, hence the push
        // after the grade id.
        if (TemplateID() > 0) {
            lSQL += S("inner join %1 PGT on (PGT.FK_PRODUTO_GRADE_TEMPLATE = :T and PGT.%2 = R.ID)\r"
                      "order by 3 desc, PGT.SEQUENCIA")
                        .arg(S(kTemplateLista[x]), lCol);
            v.push_back(Variant(TemplateID()));
        } else {
            lSQL += S("order by 3 desc, R.%1").arg(lTexto);
        }
        auto &l = Lista(x);
        // The list is rebuilt from the database, so ticks not yet saved are lost.
        l.clear();
        for (const auto &r : Selecionar(lSQL, v))
            l.push_back({r[0], VarToStr(r[1]), r[2].AsInteger() == 1});
        // The row without value goes after the selected ones.
        const bool lSemValor = !Selecionar(S("select first 1 a.ID from PRODUTO_GRADE_ITEM a inner join PRODUTO P on "
                                             "(P.ID = a.FK_PRODUTO) where a.FK_PRODUTO_GRADE = :G and "
                                             "a.%1 is null and P.STATUS = 0")
                                               .arg(lCol),
                                           {Variant(pGradeID)})
                                    .empty();
        // Counts the leading ticked rows, which works because the query puts them first. With P
        // and M ticked and G not, the row without value goes in at position 2, between M and G.
        size_t lPos = 0;
        while (lPos < l.size() && l[lPos].Selecionado)
            ++lPos;
        l.insert(l.begin() + std::ptrdiff_t(lPos), TValorGrade{Variant::Null(), S("SEM INFO."), lSemValor});
    }
}

// Raises nothing and changes the lists: each dimension without a tick gets its row without value
// ticked. With just size P ticked, colour and specification both take "SEM INFO.", and the result
// is a single combination.
void TOtr_ProdutoGradeItemCompleto::ValidarRegistroItens()
{
    for (int x = 0; x < 3; ++x) {
        auto &l = Lista(x);
        bool lAlgum = false;
        for (const auto &v : l)
            lAlgum = lAlgum || v.Selecionado;
        if (lAlgum)
            continue;
        for (auto &v : l)
            if (Nulo(v.ID)) {
                v.Selecionado = true;
                break;
            }
    }
}

// Crosses the ticked values of the three dimensions, finds the product each combination already
// has, and passes the list on to be written.
void TOtr_ProdutoGradeItemCompleto::Execute(qint32 pGradeID, bool pAtualizaPreco)
{
    Progresso(S("Iniciando Grade"), 0, 0);
    // Only selected values take part; a dimension with none takes "Nenhum".
    std::vector<TValorGrade> lSel[3];
    for (int x = 0; x < 3; ++x) {
        for (const auto &v : Lista(x))
            if (v.Selecionado)
                lSel[x].push_back(v);
        if (lSel[x].empty())
            lSel[x].push_back({Variant::Null(), S("Nenhum"), true});
    }
    // The grade's items, to find each combination's variant.
    const auto lItens = Selecionar(S("select ID, FK_PRODUTO, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR, FK_PRODUTO_ESPECIFICACAO "
                                     "from PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = :G order by ID"),
                                   {Variant(pGradeID)});
    // Two missing values are equal and a missing one differs from any id, so a variant without
    // colour is matched only by a combination without colour.
    const auto Igual = [](const Variant &a, const Variant &b) {
        if (Nulo(a) || Nulo(b))
            return Nulo(a) && Nulo(b);
        return a.AsInteger() == b.AsInteger();
    };
    // Whatever the list held before is dropped; this editor derives it from the ticks alone.
    Final().clear();
    const int lTotal = int(lSel[0].size() * lSel[1].size() * lSel[2].size());
    int lConta = 0;
    for (const auto &t : lSel[0])
        for (const auto &c : lSel[1])
            for (const auto &e : lSel[2]) {
                Progresso(S("Pesquisando Itens Selecionados"), ++lConta, lTotal);
                TCombinacaoGrade k{Variant::Null(), Variant::Null(), OuNulo(t.ID), OuNulo(c.ID), OuNulo(e.ID), true};
                // Items of deactivated products are searched too, so ticking a combination again
                // revives its old product instead of creating a second one. If two items match,
                // the one with the lower ID is taken.
                for (const auto &i : lItens)
                    if (Igual(i[2], k.TamanhoID) && Igual(i[3], k.CorID) && Igual(i[4], k.EspecificacaoID)) {
                        k.ID = i[0];
                        k.ProdutoID = OuNulo(i[1]);
                        break;
                    }
                Final().push_back(k);
            }
    GravarCombinacoes(pGradeID, pAtualizaPreco);
}

// ---- dynamic editor

void TOtr_ProdutoGradeItemDinamico::LoadFromDB(qint32 pGradeID)
{
    TOtr_ProdutoGradeItem::LoadFromDB(pGradeID);
    Final().clear();
    // Deactivated products are listed as well, unticked, so they can be ticked back to life. An
    // item whose product no longer exists is dropped by the inner join.
    for (const auto &r : Selecionar(S("select PGI.ID, PGI.FK_PRODUTO, PGI.FK_PRODUTO_TAMANHO, PGI.FK_PRODUTO_COR, "
                                      "PGI.FK_PRODUTO_ESPECIFICACAO, PR.STATUS from PRODUTO_GRADE_ITEM PGI "
                                      "inner join PRODUTO PR on (PR.ID = PGI.FK_PRODUTO) where PGI.FK_PRODUTO_GRADE = :G "
                                      "order by PGI.ID"),
                                    {Variant(pGradeID)}))
        Final().push_back({r[0], r[1], OuNulo(r[2]), OuNulo(r[3]), OuNulo(r[4]), !Nulo(r[5]) && r[5].AsInteger() == 0});
}

void TOtr_ProdutoGradeItemDinamico::MarcaDesmarcaFinal(int pLinha)
{
    // A row outside the list is ignored. Unticking a product here leads to its deactivation at the
    // next Execute.
    if (pLinha >= 0 && pLinha < int(Final().size()))
        Final()[size_t(pLinha)].Selecionado = !Final()[size_t(pLinha)].Selecionado;
}

// Adds a combination to the list in memory; nothing is written before Execute. Size becomes
// mandatory when weights go by size, and colour when pictures go by colour, since the new variant
// could not find its source without them.
void TOtr_ProdutoGradeItemDinamico::GravarItemDinamico(const Variant &pTamanhoID, const Variant &pCorID,
                                                      const Variant &pEspecificacaoID)
{
    TSysCfg *cfg = GSysCfg();
    if (cfg && cfg->Geral() && cfg->Geral()->GradeInserePesoPor == TPrgPs_Tamanho && Nulo(pTamanhoID))
        throw TExceptionValidacao(S("É necessário selecionar um Tamanho quando o Peso for inserido por Tamanho!"));
    if (cfg && cfg->Geral() && cfg->Geral()->GradeInsereImagemPor == TPrgImg_Cor && Nulo(pCorID))
        throw TExceptionValidacao(S("É necessário selecionar uma Cor quando a Imagem for inserida por Cor!"));
    if (Nulo(pTamanhoID) && Nulo(pCorID) && Nulo(pEspecificacaoID))
        throw TExceptionValidacao(S("É necessário selecionar Tamanho, Cor e/ou Especificação!"));
    const auto Igual = [](const Variant &a, const Variant &b) {
        if (Nulo(a) || Nulo(b))
            return Nulo(a) && Nulo(b);
        return a.AsInteger() == b.AsInteger();
    };
    // A combination already listed is ticked, not added twice. It keeps its product id, so a
    // deactivated variant is updated rather than created anew.
    for (auto &c : Final())
        if (Igual(c.TamanhoID, pTamanhoID) && Igual(c.CorID, pCorID) && Igual(c.EspecificacaoID, pEspecificacaoID)) {
            c.Selecionado = true;
            return;
        }
    // The two null ids mark a combination without link row and product, which sends it to
    // GerarProduto on saving.
    Final().push_back({Variant::Null(), Variant::Null(), OuNulo(pTamanhoID), OuNulo(pCorID), OuNulo(pEspecificacaoID), true});
}

// Takes the list exactly as loaded and edited, with no crossing of values. The list is empty
// afterwards, so LoadFromDB must run again before further editing.
void TOtr_ProdutoGradeItemDinamico::Execute(qint32 pGradeID, bool pAtualizaPreco)
{
    Progresso(S("Iniciando Grade"), 0, 0);
    GravarCombinacoes(pGradeID, pAtualizaPreco);
}

// Chooses the editor by grade type; a type other than the dynamic one gets the complete editor.
// The object is created with AOwner as its owner.
TOtr_ProdutoGradeItem *GetProdutoGradeItem(TProdutoGradeTipo pTipo, TBaseOwner AOwner, TAbsDataBase *pBase)
{
    if (pTipo == TPrgTp_Dinamico)
        return TBase::Create<TOtr_ProdutoGradeItemDinamico>(AOwner, pBase);
    return TBase::Create<TOtr_ProdutoGradeItemCompleto>(AOwner, pBase);
}
