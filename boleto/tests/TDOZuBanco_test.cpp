/*
 * Checks the bank facade of a boleto: choosing a collection type creates the matching bank class,
 * and number, digit, name and correspondent are then read through the facade. A table drives the
 * selection tests, once for identity and once for the refusals of banks that have no layout.
 * Further tests follow what a switch keeps, what it drops and whom it notifies, including a switch
 * that fails halfway. The last group covers the mandatory assignor data and the web service
 * filter. Each test builds its own TDOZuBoleto, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "TBoletoTeste.h"

namespace {

struct CasoBanco {
    TDOZuTipoCobranca tipo;
    const char *classe;
    int numero;
    // Kept as a number because it can be 10, as for Sicredi and Uniprime, which a single character
    // could not hold.
    int digito;
    const char *nome;
    // Number of the bank behind the one that appears on the slip, or 0 when there is none: the
    // Bradesco row for SICOOB has 237 in front and 756 here.
    int correspondente;
};

// The bank-selection table as the bank manuals and the component's users know it.
const CasoBanco kBancos[] = {
    {cobNenhum, "TDOZuBancoClass", 0, 0, "Não definido", 0},
    {cobBancoDoBrasil, "TDOZuBancoBrasil", 1, 9, "Banco do Brasil", 0},
    {cobSantander, "TDOZuBancoSantander", 33, 7, "BANCO SANTANDER", 0},
    {cobCaixaEconomica, "TDOZuCaixaEconomica", 104, 0, "Caixa Economica Federal", 0},
    {cobCaixaSicob, "TDOZuCaixaEconomicaSICOB", 104, 0, "Caixa Economica Federal", 0},
    {cobBradesco, "TDOZuBancoBradesco", 237, 2, "BRADESCO", 0},
    {cobItau, "TDOZuBancoItau", 341, 7, "BANCO ITAU SA", 0},
    {cobBancoMercantil, "TDOZuBancoMercantil", 389, 1, "Banco Mercantil", 0},
    {cobSicred, "TDOZuBancoSicredi", 748, 10, "Sicredi", 0},
    {cobBancoob, "TDOZuBancoSicoob", 756, 0, "SICOOB", 0},
    {cobBanrisul, "TDOZuBanrisul", 41, 8, "Banrisul", 0},
    {cobBanestes, "TDOZuBancoBanestes", 21, 3, "Banestes", 0},
    {cobHSBC, "TDOZuBancoHSBC", 399, 9, "HSBC", 0},
    {cobBancoDoNordeste, "TDOZuBancoNordeste", 4, 3, "Banco do Nordeste", 0},
    {cobBRB, "TDOZuBancoBRB", 70, 1, "BRB", 0},
    {cobBicBanco, "TDOZuBancoBic", 237, 2, "Bradesco", 0},
    {cobBradescoSICOOB, "TDOZuBancoBradescoSICOOB", 237, 2, "Bradesco", 756},
    {cobBancoSafra, "DEZOzAradeDiduv", 422, 7, "Banco Safra", 0},
    {cobSafraBradesco, "DEZOzAradeDiduvBradesco", 237, 2, "Banco Safra", 422},
    {cobBancoCECRED, "TDOZuBancoAilos", 85, 0, "AILOS", 0},
    {cobBancoDaAmazonia, "TDOZuBancoAmazonia", 3, 5, "Banco da Amazônia", 0},
    {cobBancoDoBrasilSICOOB, "TDOZuBancoBrasilSICOOB", 1, 9, "Banco do Brasil", 756},
    {cobUniprime, "TDOZuBancoUniprime", 99, 10, "Uniprime", 0},
    {cobUnicredRS, "TDOZuBancoUnicredRS", 91, 4, "UNICRED", 0},
    {cobBanese, "TDOZuBancoBanese", 47, 7, "Banese", 0},
    {cobCrediSIS, "TDOZuBancoCredisis", 97, 3, "CrediSIS", 0},
    {cobUnicredES, "TDOZuBancoUnicredES", 136, 8, "UNICRED DO BRASIL", 0},
    {cobBancoCresolSCRS, "TDOZuBancoCresolSCRS", 237, 2, "Bradesco", 133},
    {cobCitiBank, "TDOZuBancoCitiBank", 745, 5, "CITIBANK", 0},
    {cobBancoABCBrasil, "TDOZuBancoABCBrasil", 246, 2, "ABC Brasil", 0},
    {cobDaycoval, "TDOZuBancoDaycoval", 707, 2, "Banco Daycoval", 0},
    {cobUniprimeNortePR, "TDOZuBancoSisprime", 84, 1, "SISPRIME", 0},
    {cobBancoPine, "TDOZuBancoPine", 643, 2, "Pine", 0},
    {cobBancoPineBradesco, "TDOZuBancoPineBradesco", 237, 2, "Bradesco", 643},
    {cobUnicredSC, "TDOZuBancoUnicredSC", 237, 2, "BRADESCO", 0},
    {cobBancoAlfa, "TDOZuBancoAlfa", 25, 2, "BANCO ALFA S.A.", 0},
    {cobBancoDoBrasilAPI, "TDOZuBancoBrasil", 1, 9, "Banco do Brasil", 0},
    {cobBancoDoBrasilWS, "TDOZuBancoBrasil", 1, 9, "Banco do Brasil", 0},
    {cobBancoCresol, "TDOZuBancoCresol", 133, 3, "Cresol", 0},
    {cobMoneyPlus, "TDOZuBancoBradescoMoneyPlus", 274, 7, "MONEYPLUS", 0},
    {cobBancoC6, "TDOZuBancoC6", 336, 0, "C6BANK", 0},
    {cobBancoRendimento, "TDOZuBancoRendimento", 633, 2, "RENDIMENTO", 0},
    {cobBancoInter, "TDOZuBancoInter", 77, 9, "INTER", 0},
    {cobBancoSofisaSantander, "TDOZuBancoSofisaSantander", 33, 7, "Banco Sofisa", 637},
    {cobBS2, "TDOZuBancoBS2", 218, 6, "Banco Bs2", 0},
    {cobPenseBankAPI, "TDOZuBancoPenseBank", 1, 9, "Pense Bank", 0},
    {cobBTGPactual, "TDOZuBancoBTGPactual", 208, 1, "BTG Pactual", 0},
    {cobBancoOriginal, "TDOZuBancoOriginal", 212, 7, "ORIGINAL", 0},
    {cobBancoVotorantim, "TDOZuBancoVotorantim", 655, 6, "Banco Votorantim", 0},
    {cobBancoPefisa, "TDOZuBancoPefisa", 174, 0, "PEFISA", 0},
    {cobBancoFibra, "TDOZuBancoFibra", 224, 0, "FIBRA", 0},
    {cobBancoSofisaItau, "TDOZuBancoSofisaItau", 341, 7, "BANCO SOFISA SA", 637},
    {cobBancoIndustrialBrasil, "TDOZuBancoIndustrialBrasil", 604, 1, "BCO INDUSTRIAL", 0},
    {cobBancoAthenaBradesco, "TDOZuBancoAthenaBradesco", 237, 2, "BRADESCO", 0},
    {cobBancoQITechSCD, "TDOZuBancoQITechSCD", 329, 2, "QI SCD", 0},
    {cobBancoUY3, "TDOZuBancoUY3", 457, 2, "UY3", 0},
    {cobBancoBocomBBM, "TDOZuBancoBocomBBM", 237, 2, "BRADESCO", 107},
    {cobBancoSicoob, "TDOZuBancoSicoob", 756, 0, "SICOOB", 0},
    {cobBancoSisprime, "TDOZuBancoSisprime", 84, 1, "SISPRIME", 0},
    {cobBancoAilos, "TDOZuBancoAilos", 85, 0, "AILOS", 0},
    {cobBancoCora, "TDOZuBancoCora", 403, 9, "CORA", 0},
    {cobBancoSulcredi, "TDOZuBancoSulcredi", 322, 0, "SULCREDI", 0},
    {cobBancoCredisan, "TDOZuBancoCredisan", 89, 2, "CREDISANCED", 0},
    {cobBancoSofisa, "TDOZuBancoSofisa", 637, 9, "Banco Sofisa", 0},
    {cobBancoVortx, "TDOZuBancoVortx", 310, 7, "VORTX", 0},
    {cobBancoAsaas, "TDOZuBancoAsaas", 461, 8, "ASAAS", 0},
    {cobBancoMultiplicaBradesco, "TDOZuBancoMultiplicaBradesco", 237, 2, "BRADESCO", 0},
    {cobBancoPetraBradesco, "TDOZuBancoPetraBradesco", 237, 2, "BRADESCO", 0},
    {cobBancoSisprimeAPI, "TDOZuBancoClass", 0, 0, "Não definido", 0},
};
// Ties the table to 69 rows, so a row lost or added by accident stops the build. It must be raised
// together with the table, and the row numbers quoted further down, 0 and 68, depend on it too.
static_assert(std::size(kBancos) == 69);

class SelecaoDeBanco : public testing::TestWithParam<CasoBanco> {};

// The class name is compared apart from the type because several types share one class: the plain,
// API and WS types of Banco do Brasil all answer TDOZuBancoBrasil.
TEST_P(SelecaoDeBanco, IdentidadeEClasseDaLinha)
{
    const CasoBanco &c = GetParam();
    TDOZuBoleto lBoleto;
    lBoleto.Banco().SetTipoCobranca(c.tipo);
    // Reads go through a const reference, which keeps the getters checked here usable on a
    // constant facade.
    const TDOZuBanco &lBanco = lBoleto.Banco();
    EXPECT_EQ(lBanco.TipoCobranca(), c.tipo);
    EXPECT_EQ(lBanco.BancoClass().ClassName(), QString::fromLatin1(c.classe));
    EXPECT_EQ(lBanco.Numero(), c.numero);
    EXPECT_EQ(lBanco.Digito(), c.digito);
    EXPECT_EQ(lBanco.Nome(), QString::fromUtf8(c.nome));
    EXPECT_EQ(lBanco.NumeroCorrespondente(), c.correspondente);
    // The class must point back to the facade that created it, not to a copy or to an earlier one.
    EXPECT_EQ(lBanco.BancoClass().DOZuBanco(), &lBoleto.Banco());
}

// A member without its class answers its identity and refuses, naming itself, what only
// its own layout knows; the base itself (rows 0 and 68) is not such a member.
TEST_P(SelecaoDeBanco, SemLayoutRecusaTrabalhoCNABNomeandoOBanco)
{
    const CasoBanco &c = GetParam();
    TDOZuBoleto lBoleto;
    lBoleto.Banco().SetTipoCobranca(c.tipo);
    // Recognised by class name, since two types fall back to the base. A bank that has a creator
    // in the selection table returns early and counts as passed, so this test covers fewer banks
    // as their classes are written.
    const bool lBase = QLatin1String(c.classe) == QLatin1String("TDOZuBancoClass");
    // A member whose class is written is checked by its bank's own tests.
    if (!lBase && BancoSelecao(c.tipo).Criar)
        return;
    // The base answers false although it cannot write records either; the mark is meant for banks
    // that are known by identity only.
    EXPECT_EQ(lBoleto.Banco().BancoClass().SemLayout(), !lBase);
    TStringList lRemessa;
    try {
        // The base must refuse as well. The message has to carry the name and the number padded to
        // three digits, so number 33 is looked for as "(033)" and the base as "Não definido" and
        // "(000)".
        lBoleto.Banco().GerarRegistroHeader400(1, lRemessa);
        FAIL() << "a CNAB record without a layout";
    } catch (const EDOZuBoleto &E) {
        EXPECT_TRUE(E.Message().contains(QString::fromUtf8(c.nome))) << E.Message().toStdString();
        EXPECT_TRUE(E.Message().contains(QStringLiteral("(%1)").arg(c.numero, 3, 10, QChar(u'0'))));
    }
    // The refusal must come before anything is written, or the caller would be left with half a
    // remittance file.
    EXPECT_EQ(lRemessa.Count(), 0);
    if (lBase)
        return;
    // The title belongs to the boleto, so it is not deleted here. It stays blank on purpose: the
    // refusal must not depend on its data.
    TDOZuTitulo *lTitulo = lBoleto.CriarTituloNaLista();
    EXPECT_THROW(lBoleto.Banco().MontarCodigoBarras(*lTitulo), EDOZuBoleto);
    EXPECT_THROW(lBoleto.Banco().CalcularDigitoVerificador(*lTitulo), EDOZuBoleto);
    EXPECT_THROW(lBoleto.Banco().LerRetorno240(lRemessa), EDOZuBoleto);
}

// The type's own name is used because it is unique in the table. Numbers and class names repeat,
// 237 several times over, and GoogleTest rejects duplicate test names.
INSTANTIATE_TEST_SUITE_P(Tabela, SelecaoDeBanco, testing::ValuesIn(kBancos), [](const auto &AInfo) {
    return EnumName(AInfo.param.tipo).toStdString();
});

TEST(TDOZuBanco, UmaTrocaDeBancoCriaUmaClasseEAvisaUmaVez)
{
    TDOZuBoleto lBoleto;
    int lAvisos = 0;
    TDOZuBanco *lRemetente = nullptr;
    // The handler is attached before the first switch, so the later count of one covers both calls
    // with cobBradesco.
    lBoleto.OnQuandoAlterarBanco = [&](TDOZuBanco *ASender) {
        ++lAvisos;
        lRemetente = ASender;
    };
    EXPECT_EQ(lBoleto.Banco().TipoCobranca(), cobNenhum);
    lBoleto.Banco().SetTipoCobranca(cobBradesco);
    // The address is kept to prove identity. Choosing the current type again must leave the same
    // object in place, otherwise values written to the class would be lost without a real change
    // of bank.
    const TDOZuBancoClass *lClasse = &lBoleto.Banco().BancoClass();
    lBoleto.Banco().SetTipoCobranca(cobBradesco);
    EXPECT_EQ(&lBoleto.Banco().BancoClass(), lClasse);
    EXPECT_EQ(lAvisos, 1);
    EXPECT_EQ(lRemetente, &lBoleto.Banco());
}

TEST(TDOZuBanco, LocalDePagamento)
{
    TDOZuBoleto lBoleto;
    // No text is set, so the default is made from the bank's name on reading.
    lBoleto.Banco().SetTipoCobranca(cobBradesco);
    EXPECT_EQ(lBoleto.Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do BRADESCO"));
    // The default read above was cached; a switch drops it for the next bank's.
    lBoleto.Banco().SetTipoCobranca(cobItau);
    EXPECT_EQ(lBoleto.Banco().LocalPagamento(),
              QStringLiteral("Pagar preferencialmente nas agencias do BANCO ITAU SA"));
    // A text given by the user is not a cached default and must outlive the switch. Its trailing
    // blanks and tab are removed, and the words stay.
    lBoleto.Banco().SetLocalPagamento(QStringLiteral("Em qualquer banco até o vencimento  \t "));
    lBoleto.Banco().SetTipoCobranca(cobSicred);
    EXPECT_EQ(lBoleto.Banco().LocalPagamento(), QStringLiteral("Em qualquer banco até o vencimento"));
    // The CIP also belongs to the facade rather than to the class, so it survives even a return to
    // cobNenhum.
    lBoleto.Banco().SetCIP(QStringLiteral("123"));
    lBoleto.Banco().SetTipoCobranca(cobNenhum);
    EXPECT_EQ(lBoleto.Banco().CIP(), QStringLiteral("123"));
}

TEST(TDOZuBanco, EscritasDaIdentidadeSaoIgnoradasEAsDaClasseSePerdemNaTroca)
{
    TDOZuBoleto lBoleto;
    TDOZuBanco &lBanco = lBoleto.Banco();
    lBanco.SetTipoCobranca(cobItau);
    // These setters exist but have no effect, because the identity follows from the chosen type
    // alone. Each value written differs from the real one, so a write that got through would show.
    lBanco.SetNumero(999);
    lBanco.SetDigito(5);
    lBanco.SetNome(QStringLiteral("Outro"));
    lBanco.SetNumeroCorrespondente(1);
    EXPECT_EQ(lBanco.Numero(), 341);
    EXPECT_EQ(lBanco.Digito(), 7);
    EXPECT_EQ(lBanco.Nome(), QStringLiteral("BANCO ITAU SA"));
    EXPECT_EQ(lBanco.NumeroCorrespondente(), 0);

    // These values do take effect, but they are held by the bank class. The switch replaces that
    // class, so 15, 81 and 4 give way to Bradesco's 11, 84 and 2, and the list of instructions is
    // empty again. Adjustments must therefore be made after the type is chosen.
    lBanco.SetTamanhoMaximoNossoNum(15);
    lBanco.SetLayoutVersaoArquivo(81);
    lBanco.SetCasasDecimaisMoraJuros(4);
    TStringList lOrientacoes;
    lOrientacoes.Add(QStringLiteral("Linha 1"));
    lBanco.SetOrientacoesBanco(lOrientacoes);
    EXPECT_EQ(lBanco.TamanhoMaximoNossoNum(), 15);
    EXPECT_EQ(lBanco.OrientacoesBanco().Count(), 1);
    lBanco.SetTipoCobranca(cobBradesco);
    EXPECT_EQ(lBanco.TamanhoMaximoNossoNum(), 11) << "Bradesco's own";
    EXPECT_EQ(lBanco.LayoutVersaoArquivo(), 84);
    EXPECT_EQ(lBanco.CasasDecimaisMoraJuros(), 2);
    EXPECT_EQ(lBanco.OrientacoesBanco().Count(), 0);
}

TEST(TDOZuBanco, ValoresDaBase)
{
    TDOZuBoleto lBoleto;
    // No type is chosen, so the values come from the base class under cobNenhum. A bank class that
    // does not set its own starts from these, so changing one here can reach many banks.
    const TDOZuBanco &lBanco = lBoleto.Banco();
    EXPECT_EQ(lBanco.TamanhoAgencia(), 4);
    EXPECT_EQ(lBanco.TamanhoConta(), 10);
    EXPECT_EQ(lBanco.TamanhoCarteira(), 0);
    EXPECT_EQ(lBanco.TamanhoNumeroDocumento(), 15);
    EXPECT_EQ(lBanco.TamanhoMaximoNossoNum(), 10);
    EXPECT_EQ(lBanco.CodigosMoraAceitos(), QStringLiteral("12"));
    EXPECT_EQ(lBanco.CodigosGeracaoAceitos(), QStringLiteral("0123456789"));
    const TDOZuBancoClass &lClasse = lBanco.BancoClass();
    EXPECT_EQ(lClasse.ModuloMultiplicadorInicial(), 0);
    EXPECT_EQ(lClasse.CodParametroMovimento(), QString());
    EXPECT_EQ(lClasse.QtdRegsLote(), 0);
    EXPECT_EQ(lBoleto.Banco().CIP(), QString());
}

TEST(TDOZuBanco, ConversoesDeOcorrenciaDaBase)
{
    TDOZuBoleto lBoleto;
    TDOZuBanco &lBanco = lBoleto.Banco();
    // The base has no code table, so descriptions and return codes are empty texts rather than
    // errors.
    EXPECT_EQ(lBanco.TipoOcorrenciaToDescricao(toRetornoLiquidado), QString());
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoLiquidado), QString());
    // Conversions to a type cannot answer "nothing" and fall back to toRemessaRegistrar, even for
    // a code from a return file. Likewise "01" comes back for a write-off, so callers cannot take
    // these results as proof that the code is known.
    EXPECT_EQ(lBanco.CodOcorrenciaToTipo(6), toRemessaRegistrar);
    EXPECT_EQ(lBanco.CodOcorrenciaToTipoRemessa(2), toRemessaRegistrar);
    EXPECT_EQ(lBanco.TipoOcorrenciaToCodRemessa(toRemessaBaixar), QStringLiteral("01"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 3), QString());
    // The class takes the reason as text as well, since reason codes such as "A3" do not fit the
    // numeric form used in the check before.
    EXPECT_EQ(lBanco.BancoClass().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("A3")),
              QString());
    EXPECT_EQ(lBanco.CompOcorrenciaOutrosDadosToDescricao(TCompJurosDia), QString());
    EXPECT_EQ(lBanco.CompOcorrenciaOutrosDadosToCodigo(TCompJurosDia), QString());

    // The occurrence of a title gets its texts from the boleto's bank. The type itself is stored
    // and read back, while the description and code stay empty as above.
    TDOZuTitulo *lTitulo = lBoleto.CriarTituloNaLista();
    lTitulo->OcorrenciaOriginal().SetTipo(toRetornoLiquidado);
    EXPECT_EQ(lTitulo->OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(lTitulo->OcorrenciaOriginal().Descricao(), QString());
    EXPECT_EQ(lTitulo->OcorrenciaOriginal().CodigoBanco(), QString());
    EXPECT_EQ(lTitulo->OcorrenciaOriginal().ComplementoOutrosDados(), TCompDesconto);
}

// The new class is built before the old one goes: a failing constructor leaves the old
// bank live and the member unchanged, and no one is told of a change.
TEST(TDOZuBanco, FalhaAoCriarDeixaOBancoAnterior)
{
    TDOZuBoleto lBoleto;
    // The test facade replaces the default one so that creating a class can be made to fail on
    // demand.
    auto lFacade = std::make_unique<TBancoFacadeTeste>(&lBoleto, cobBancoSisprimeAPI);
    // Ownership moves into the boleto on the next line. The raw pointer is taken first, stays good
    // as long as lBoleto lives, and gives access to FalharAoCriar, which the base type does not
    // offer.
    TBancoFacadeTeste *lBanco = lFacade.get();
    lBoleto.SetBanco(std::move(lFacade));
    lBanco->SetTipoCobranca(cobItau);
    // Emptying the text brings back the default, and the read that follows caches it. The failed
    // switch must leave this cached text alone too, which is checked at the end.
    lBanco->SetLocalPagamento(QString());
    EXPECT_FALSE(lBanco->LocalPagamento().isEmpty());
    int lAvisos = 0;
    // Attached after the successful switch to Itaú, so the count covers only the failed one and
    // must stay at zero.
    lBoleto.OnQuandoAlterarBanco = [&](TDOZuBanco *) { ++lAvisos; };
    lBanco->FalharAoCriar = true;
    EXPECT_THROW(lBanco->SetTipoCobranca(cobBradesco), EDOZuBoleto);
    // Type, number and payment text are read together: a type changed before the failure would
    // show Bradesco in front of a class that is still Itaú's.
    EXPECT_EQ(lBanco->TipoCobranca(), cobItau);
    EXPECT_EQ(lBanco->Numero(), 341);
    EXPECT_EQ(lBanco->LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do BANCO ITAU SA"));
    EXPECT_EQ(lAvisos, 0);
}

TEST(TDOZuBanco, FacadeExigeUmComponente)
{
    try {
        // The constructor itself must refuse a missing owner, so no facade without a boleto can
        // exist.
        TDOZuBanco lBanco(nullptr);
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Aowner deve ser do tipo TDOZuBoleto"));
    }
    TDOZuBoleto lBoleto, lOutro;
    // A facade keeps the owner it was built with. One made for another boleto is refused, since it
    // would work on the wrong assignor and titles.
    EXPECT_THROW(lBoleto.SetBanco(std::make_unique<TDOZuBanco>(&lOutro)), EDOZuBoleto);
}

struct CasoObrigatorio {
    const char *nome;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*Esvaziar)(TDOZuCedente &);
    const char *erro;
};

// Each row empties one field and names the message for it; the rows follow no checking order.
const CasoObrigatorio kObrigatorios[] = {
    {"nome", [](TDOZuCedente &C) { C.SetNome(QString()); }, "Nome do cedente não informado"},
    {"conta", [](TDOZuCedente &C) { C.SetConta(QString()); }, "Conta não informada"},
    {"digito_conta", [](TDOZuCedente &C) { C.SetContaDigito(QString()); }, "Dígito da conta não informado"},
    {"agencia", [](TDOZuCedente &C) { C.SetAgencia(QString()); }, "Agência não informada"},
    {"digito_agencia", [](TDOZuCedente &C) { C.SetAgenciaDigito(QString()); }, "Dígito da agência não informado"},
};

class DadosObrigatorios : public testing::TestWithParam<CasoObrigatorio> {};

TEST_P(DadosObrigatorios, CadaFaltaComSuaMensagem)
{
    TDOZuBoleto lBoleto;
    TDOZuCedente &c = lBoleto.Cedente();
    c.SetNome(QStringLiteral("Empresa"));
    c.SetConta(QStringLiteral("123"));
    c.SetContaDigito(QStringLiteral("4"));
    c.SetAgencia(QStringLiteral("1"));
    c.SetAgenciaDigito(QStringLiteral("X"));
    // Shows that the filled data passes, so the later error can only come from the one field
    // emptied. The agency digit "X" also shows that letters are accepted there.
    EXPECT_NO_THROW(lBoleto.ChecarDadosObrigatorios());
    GetParam().Esvaziar(c);
    try {
        lBoleto.ChecarDadosObrigatorios();
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8(GetParam().erro));
    }
}

INSTANTIATE_TEST_SUITE_P(Base, DadosObrigatorios, testing::ValuesIn(kObrigatorios),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

TEST(TDOZuBanco, OrdemDasChecagensEFiltroDoWebService)
{
    TDOZuBoleto lBoleto;
    try {
        // With everything empty, only one message can be raised, and it must be the one for the
        // name.
        lBoleto.ChecarDadosObrigatorios();
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Nome do cedente não informado")) << "the name is checked first";
    }
    try {
        // A new boleto has no situation in its web service filter, which is refused. Setting
        // isbAberto is enough to pass, without touching the assignor, so this check is independent
        // of the mandatory data.
        lBoleto.NaoPermiteFiltroWSNenhum();
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("IndicadorSituacao não informado"));
    }
    lBoleto.Configuracoes().WebService().Filtro().SetindicadorSituacao(isbAberto);
    EXPECT_NO_THROW(lBoleto.NaoPermiteFiltroWSNenhum());
}

}  // namespace
