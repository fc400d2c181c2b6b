/*
 * Exercises the helpers behind a dynamic report's filters: tidying labels, parsing option lists,
 * turning what the operator entered into named parameters, and running lookups. Neither a screen
 * nor a database takes part, since callbacks supply the readings and lambdas answer the lookups.
 * Filters are built in a TConfig and handed to MontarParametros, which fills two parallel lists,
 * one of names and one of values. A lookup needs both a description, held in a map the test fills,
 * and a registered search, held by the class itself and therefore shared between tests.
 */
#include <gtest/gtest.h>

#include "Exception.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"
#include "enums/TRelDinamicoTipoDado.h"
#include "enums/TRelDinamicoTipoLkp.h"

namespace {

using U = TOtr_RelatorioDinamicoUtils;

// Runs the call and returns the text of the Exception it raised, or an empty string if it raised
// none, so one comparison covers both outcomes. Exceptions of other types pass through.
QString Mensagem(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

}  // namespace

TEST(FormatarDescricao, SemAcentoMinusculasEPrimeiraMaiuscula)
{
    // Outer blanks and accents go, and the text is lowered after its first letter, with exceptions
    // the cases pin down: "VENDAS DIÁRIAS" keeps a capital on its second word, while "RELATÓRIO DE
    // VENDAS" doesn't, and "(D)" stays upper case.
    struct {
        const char *Entrada, *Saida;
    } const kCasos[] = {
        {"RELATÓRIO DE VENDAS", "Relatorio de vendas"},
        {"VENDAS DIÁRIAS", "Vendas Diarias"},
        {"  período  ", "Periodo"},
        {"ESTOQUE (D) POR LOJA", "Estoque (D) por loja"},
        {"CLIENTE", "Cliente"},
        {"", ""},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(U::FormatarDescricao(QString::fromUtf8(c.Entrada)), QString::fromUtf8(c.Saida)) << c.Entrada;
}

TEST(OpcoesFiltro, TodosEntraDepoisDasMoldurasUmaVezEConformeOTipo)
{
    struct {
        const char *Lista;
        TRelDinamicoTipoDado Tipo;
        const char *Textos;  // shown texts joined by "|"
    } const kCasos[] = {
        {"[{A:1,B:2}]", RelDinTpDt_Enumerado, "Todos|A|B"},
        {"[{todos:-1,A:1}]", RelDinTpDt_Enumerado, "todos|A"},
        {"[{A:1,B:2}]", RelDinTpDt_EnumeradoSemTodos, "A|B"},
        {"[{Hoje:S,Mes:M}]", RelDinTpDt_DataPeriodoComposto, "Hoje|Mes"},
        {"   ", RelDinTpDt_Enumerado, ""},
    };
    for (const auto &c : kCasos) {
        QStringList t;
        // The order matters: ComTodos works on the raw list text, and Opcoes then strips the
        // brackets and splits it into items.
        for (const TOpcaoFiltro &o : U::Opcoes(U::ComTodos(QString::fromUtf8(c.Lista), c.Tipo)))
            t << o.Texto;
        EXPECT_EQ(t.join(QLatin1Char('|')), QString::fromUtf8(c.Textos)) << c.Lista;
    }
    const QList<TOpcaoFiltro> o = U::Opcoes(U::ComTodos(QStringLiteral("[{A:1,B:2}]"), RelDinTpDt_Enumerado));
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(o[0].Valor, QStringLiteral("-1"));
    EXPECT_TRUE(o[0].Todos());
    EXPECT_EQ(o[2].Valor, QStringLiteral("2"));
    EXPECT_FALSE(o[2].Todos());
    // The value keeps whatever follows the first colon; no colon is every value.
    EXPECT_EQ(U::Opcoes(QStringLiteral("Hora:10:30"))[0].Valor, QStringLiteral("10:30"));
    EXPECT_TRUE(U::Opcoes(QStringLiteral("Sem valor"))[0].Todos());
}

namespace {

// Adds a filter whose parameter names follow from its number: 1 gives P1, P1_FIM for the second
// value and A1 for the activation flag. The filter is returned so that a test can change it
// further.
TFiltro *Filtro(TConfig &c, int pId, TRelDinamicoTipoDado pTipo, bool pObrigatorio = false, bool pManual = true)
{
    auto *f = new TFiltro(&c);
    f->ID = pId;
    f->Descricao = QStringLiteral("FILTRO %1").arg(pId);
    f->TipoDado = pTipo;
    f->Obrigatorio = pObrigatorio;
    f->FiltroManual = pManual;
    f->ParametroNome = QStringLiteral("P%1").arg(pId);
    f->ParametroNome2 = QStringLiteral("P%1_FIM").arg(pId);
    f->ParametroAtivacao = QStringLiteral("A%1").arg(pId);
    c.FFiltros.append(f);
    return f;
}

// Joins names and values as "P1=2 A1=S". Null is spelled out so that it can't be mistaken for
// empty text. The loop counts names and indexes values, so the second list must not be shorter.
QString Lista(const TParametroNomes &n, const TParametroValores &v)
{
    QStringList l;
    for (int i = 0; i < n.size(); ++i)
        l << n[i] + QLatin1Char('=') + (v[size_t(i)].IsNull() ? QStringLiteral("null") : v[size_t(i)].AsString());
    return l.join(QLatin1Char(' '));
}

}  // namespace

// Each kind of filter, read as the screen reads it, gives its parameters in the runner's order.
TEST(MontarParametros, CadaTipoDaSeusParametrosNaOrdem)
{
    // The order expected is the second value, then the first, then the flag. The flag is S when
    // the filter applies and N when it doesn't, except in a composite period, where it carries the
    // chosen code, such as M.
    struct {
        const char *Nome;
        TRelDinamicoTipoDado Tipo;
        bool Manual;
        // Filled by position: whether the first and the second control are empty, their two
        // values, the period code, and whether the item for every value is chosen.
        TLeituraFiltro Leitura;
        // A half-filled period counts as not filled: P1 goes as null, A1 as N, and P1_FIM is left
        // out. A filter that isn't manual sends only its flag, S for a reading of "S" and N for
        // "X". The quote in O'X arrives undoubled, as a plain parameter value.
        const char *Esperado;
    } const kCasos[] = {
        {"periodo_preenchido", RelDinTpDt_DataPeriodo, true,
         {false, false, Variant("01/03/2026"), Variant("31/03/2026")}, "P1_FIM=31/03/2026 P1=01/03/2026 A1=S"},
        {"periodo_com_uma_data", RelDinTpDt_DataPeriodo, true, {false, true, Variant("01/03/2026"), Variant()},
         "P1=null A1=N"},
        {"todos_da_lista", RelDinTpDt_Enumerado, true, {false, false, Variant("-1"), Variant(), {}, true}, "P1=-1 A1=N"},
        {"item_da_lista", RelDinTpDt_Enumerado, true, {false, false, Variant("2"), Variant()}, "P1=2 A1=S"},
        {"mes_e_ano", RelDinTpDt_DataMesAno, true, {false, false, Variant(3), Variant("2026")}, "P1_FIM=2026 P1=3 A1=S"},
        {"periodo_composto", RelDinTpDt_DataPeriodoComposto, true,
         {false, false, Variant("01/03/2026"), Variant("02/03/2026"), QStringLiteral("M")},
         "P1_FIM=02/03/2026 P1=01/03/2026 A1=M"},
        {"sim_nao_sem_valor", RelDinTpDt_Lookup, false, {false, false, Variant("S"), Variant()}, "A1=S"},
        {"nao_de_sim_nao", RelDinTpDt_String, false, {false, false, Variant("X"), Variant()}, "A1=N"},
        {"texto_vazio", RelDinTpDt_String, true, {true, false, Variant(""), Variant()}, "P1=null A1=N"},
        {"texto_com_aspas", RelDinTpDt_String, true, {false, false, Variant("O'X"), Variant()}, "P1=O'X A1=S"},
    };
    for (const auto &c : kCasos) {
        TConfig lConfig(nullptr);
        Filtro(lConfig, 1, c.Tipo, false, c.Manual);
        TParametroNomes n;
        TParametroValores v;
        // The empty third argument is the focus callback. It isn't needed here because none of
        // these filters is mandatory.
        U::MontarParametros(lConfig.FFiltros, [&](const TFiltro *) { return c.Leitura; }, {}, n, v);
        EXPECT_EQ(Lista(n, v), QString::fromUtf8(c.Esperado)) << c.Nome;
        EXPECT_EQ(n.size(), int(v.size()));
    }
}

TEST(MontarParametros, ObrigatorioVazioRecusaNomeandoOFiltroEFocaOControle)
{
    TConfig lConfig(nullptr);
    Filtro(lConfig, 1, RelDinTpDt_String);
    // Only this filter is mandatory. The first one is optional and properly filled, so the refusal
    // has to name the second.
    Filtro(lConfig, 2, RelDinTpDt_DataPeriodo, true)->Descricao = QStringLiteral("PERÍODO DE EMISSÃO");
    const TFiltro *lFocado = nullptr;
    // Starts outside the valid positions, so a callback that never ran can't pass for control 0.
    int lControle = -1;
    TParametroNomes n;
    TParametroValores v;
    const QString m = Mensagem([&] {
        U::MontarParametros(
            lConfig.FFiltros,
            [](const TFiltro *f) {
                return f->ID == 2 ? TLeituraFiltro{false, true, Variant("01/03/2026"), Variant()}
                                  : TLeituraFiltro{false, false, Variant("A"), Variant()};
            },
            [&](const TFiltro *f, int c) {
                lFocado = f;
                lControle = c;
            },
            n, v);
    });
    // The label goes through the same tidying as FormatarDescricao: "PERÍODO DE EMISSÃO" appears
    // as "Periodo de emissao".
    EXPECT_EQ(m, QStringLiteral("O filtro 'Periodo de emissao' é obrigatório."));
    ASSERT_NE(lFocado, nullptr);
    EXPECT_EQ(lFocado->ID, 2);
    // Controls are counted from 0, so 1 is the second date, the one left empty.
    EXPECT_EQ(lControle, 1);
    // No filters: nothing to send.
    TConfig lVazio(nullptr);
    // The lists are reused from the refused call, so they must end up empty whatever it left in
    // them. With no filter to read, both callbacks can be empty.
    U::MontarParametros(lVazio.FFiltros, {}, {}, n, v);
    EXPECT_TRUE(n.isEmpty());
    EXPECT_TRUE(v.empty());
}

TEST(TiposDeLookup, SetentaENoveDescritosUmaVezComOsNomesDasMensagens)
{
    TFieldLookupDef d;
    U::SetFieldLookupDef(d);
    EXPECT_EQ(d.size(), 79);
    const TTipoLookupRecord c = U::GetTipoLookupRecord(d, RelDinTpLkp_Cliente);
    EXPECT_EQ(c.Tabela, QStringLiteral("CADASTRO"));
    EXPECT_EQ(c.Condicao, QStringLiteral("(CHK_CLIENTE = 'S') AND (STATUS = 1)"));
    // The comparison is exact, including the blank after the alias.
    EXPECT_TRUE(c.Result.endsWith(QStringLiteral("as FANTASIA ")));
    // States are keyed by their UF column, so a lookup key isn't necessarily a number.
    EXPECT_EQ(U::GetTipoLookupRecord(d, RelDinTpLkp_Estado).Key, QStringLiteral("UF"));
    EXPECT_EQ(U::GetTipoLookupRecord(d, RelDinTpLkp_GrupoVenda).Tabela, QStringLiteral("CADASTRO_GRUPO_VENDA"));
    // A second fill meets its first entry.
    EXPECT_FALSE(Mensagem([&] { U::SetFieldLookupDef(d); }).isEmpty());
    // Types without a description. The message uses a display name, such as "Balança" or "Matera
    // Taxas", though one type appears under its full enumerator name.
    struct {
        TRelDinamicoTipoLkp Tipo;
        const char *Nome;
    } const kSemEntrada[] = {
        {RelDinTpLkp_ECF, "ECF"},
        {RelDinTpLkp_ECFTributacao, "ECFTributacao"},
        {RelDinTpLkp_PerfilUsuario, "PerfilUsuario"},
        {RelDinTpLkp_Balanca, "Balança"},
        {RelDinTpLkp_ClassificacaoFiscalID, "RelDinTpLkp_ClassificacaoFiscalID"},
        {RelDinTpLkp_MateraTaxas, "Matera Taxas"},
    };
    for (const auto &s : kSemEntrada) {
        const QString e = QStringLiteral("Lookup nao implementado para o campo ") + QString::fromUtf8(s.Nome) +
                          QStringLiteral(". Contate a Zelnar Sistemas.");
        EXPECT_EQ(Mensagem([&] { U::GetTipoLookupRecord(d, s.Tipo); }), e);
        // Asking for the description and running the lookup must refuse with the same text.
        EXPECT_EQ(Mensagem([&] { U::Consultar(d, s.Tipo); }), e);
    }
}

TEST(TiposDeLookup, ConsultarPassaACondicaoEDevolveAChaveComoTexto)
{
    TFieldLookupDef d;
    U::SetFieldLookupDef(d);
    // Other tests of this program register the program's lookups for good.
    U::RemoverConsulta(RelDinTpLkp_Cliente);
    // A search left registered by another test would answer the call below, which expects a
    // refusal.
    U::RemoverConsulta(RelDinTpLkp_Estado);
    // Until its member registers, a described type has no lookup for the operator.
    EXPECT_EQ(Mensagem([&] { U::Consultar(d, RelDinTpLkp_Cliente); }),
              QStringLiteral("Lookup nao implementado para o campo Cliente. Contate a Zelnar Sistemas."));
    QString lCondicao;
    // Captured by reference, so each new value becomes the next answer without registering again.
    Variant lResposta(0);
    U::RegistrarConsulta(RelDinTpLkp_Cliente, [&](const QString &c) {
        lCondicao = c;
        return lResposta;
    });
    // Zero is a real answer and comes back as "0". Only null, tried further down, gives an empty
    // text.
    EXPECT_EQ(U::Consultar(d, RelDinTpLkp_Cliente), QStringLiteral("0"));
    // The search receives the condition from the type's description, so the caller doesn't supply
    // one.
    EXPECT_EQ(lCondicao, QStringLiteral("(CHK_CLIENTE = 'S') AND (STATUS = 1)"));
    lResposta = Variant(1508);
    EXPECT_EQ(U::Consultar(d, RelDinTpLkp_Cliente), QStringLiteral("1508"));
    lResposta = Variant::Null();
    EXPECT_EQ(U::Consultar(d, RelDinTpLkp_Cliente), QString());
    U::RegistrarConsulta(RelDinTpLkp_Estado, [](const QString &) { return Variant(QStringLiteral("SP")); });
    EXPECT_EQ(U::Consultar(d, RelDinTpLkp_Estado), QStringLiteral("SP"));
    // The client search refers to locals of this test, while the registry lives on, so it has to
    // be removed before they go out of scope.
    U::RemoverConsulta(RelDinTpLkp_Cliente);
    U::RemoverConsulta(RelDinTpLkp_Estado);
    // An entry nobody planned a search for is a filter the program does not know.
    d.insert(RelDinTpLkp_ECF, {QStringLiteral("ECF"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"), QString()});
    // Without a description this type was refused as not implemented. With one added by hand it
    // gets past that check and fails with a different message, because no search is foreseen for
    // it.
    EXPECT_EQ(Mensagem([&] { U::Consultar(d, RelDinTpLkp_ECF); }),
              QStringLiteral("Filtro nao previsto.\rContate a Zelnar Sistemas para a atualizacao do sistema.\r"
                             "Codigo do erro: 19"));
}
