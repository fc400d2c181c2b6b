/*
 * Runs the web-service bridges against a scripted dispatcher instead of a bank. A test puts titles
 * in a TOtr_CobBanc_Controle, installs a script through TPonteTeste::Responder and calls a send or
 * query method; the script fills the titles' RetornoWeb or the period list, and the assertions
 * look at what the bridge wrote back into the control. The copy table sends nothing and inspects
 * the component's title directly. The connection check, the pause, the bridge factory and the
 * printer are process-wide hooks, so a test that replaces one resets it before it ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DateUtils.h"
#include "Exception.h"
#include "boleto/TBoletoWSInterface.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoRetornoWS.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "cobranca/uTOtr_CobBanc_WS_BB.h"
#include "cobranca/uTOtr_CobBanc_WS_Inter.h"
#include "cobranca/uTOtr_CobBanc_WS_Santander.h"

namespace {

QString S(const char *p) { return QString::fromUtf8(p); }

// The component's dispatcher replaced by a script: each send calls Responder with the
// component, which fills the titles' answers (or the period list) as a bank would.
class TDespachanteTeste : public TBoletoWSInterface {
public:
    // The component is held by reference and must outlive the dispatcher, while the script is
    // moved in and owned.
    TDespachanteTeste(TDOZuBoleto &ABoleto, std::function<bool(TDOZuBoleto &)> AResponder)
        : FBoleto(ABoleto), FResponder(std::move(AResponder))
    {
    }
    // The script's result stands for the send as a whole. Refusals of single titles travel in
    // their own answers, so false can come together with accepted titles.
    bool Enviar() override { return FResponder(FBoleto); }
    // The scripts offer neither a token nor a bank return object; answers reach the bridge only
    // through the component.
    bool NovoTokenAutenticacao(QString &, TDateTime &) override { return false; }
    const TRetornoBancoWS *RetornoBanco() const override { return nullptr; }

private:
    TDOZuBoleto &FBoleto;
    std::function<bool(TDOZuBoleto &)> FResponder;
};

// TBanco is the bridge under test. The using line makes PreencherTitulo callable from a test, so
// the copy can be checked without a send.
template <class TBanco>
class TPonteTeste : public TBanco {
public:
    using TBanco::PreencherTitulo;
    // Every send goes to the script; Chamadas counts them by operation.
    void Responder(std::function<bool(TDOZuBoleto &, TOperacao)> AScript)
    {
        // The hook builds a new dispatcher on each call, and both lambdas hold this, so the bridge
        // must stay at its address while the hook is installed. The operation is read from the
        // component's settings at send time, which shows what the bridge had set. It is recorded
        // before the script runs, so a send that throws is counted too.
        this->DozuBoleto().FabricaBoletoWS = [this, AScript](TDOZuBoleto &b) -> std::unique_ptr<TBoletoWSInterface> {
            return std::make_unique<TDespachanteTeste>(b, [this, AScript](TDOZuBoleto &x) {
                const TOperacao o = x.Configuracoes().WebService().Operacao();
                Chamadas << o;
                return AScript(x, o);
            });
        };
    }
    // Operations in the order they were sent, kept across all calls on the same object, so a test
    // can check the sequence as well as the totals.
    QList<TOperacao> Chamadas;
};

// Base title that the tests vary: due 2027-01-10, value 100, zero protest days, and no
// confirmation, discount or fine set here. pSeu defaults to 1, so tests with several titles pass
// their own value to keep them apart.
TOtr_CobBanc_TiTulo Titulo(const char *pBanco, const char *pNosso, const char *pSeu = "1")
{
    TOtr_CobBanc_TiTulo t;
    t.Cedente().ContaBancaria().Banco().SetCodigo(S(pBanco));
    t.SetNossoNumero(S(pNosso));
    t.SetSeuNumero(S(pSeu));
    t.SetNumeroDocumento(S("NF 1"));
    t.SetDataDocumento(EncodeDate(2026, 12, 1));
    t.SetDataVencimento(EncodeDate(2027, 1, 10));
    t.SetValorDocumento(Currency(100));
    t.SetDiasParaProtesto(S("0"));
    t.SetLocalPagamento(S("PAGAVEL EM QUALQUER BANCO"));
    TOtr_CobBanc_Cedente &c = t.Cedente();
    c.SetNome(S("ZELNAR COMERCIO LTDA"));
    c.SetTipoInscricao(CobBancTi_PessoaJuridica);
    c.SetNumeroCPFCGC(S("11222333000181"));
    c.SetCodigoCedente(S("1234567"));
    c.ContaBancaria().SetCodigoAgencia(S("1234"));
    c.ContaBancaria().SetDigitoAgencia(S("5"));
    c.ContaBancaria().SetNumeroConta(S("12345"));
    c.ContaBancaria().SetDigitoConta(S("6"));
    t.SetCarteira(S("17"));
    t.SetVariacaoCarteira(S("19"));
    t.Sacado().SetNome(S("MARIA DA SILVA"));
    t.Sacado().SetNumeroCPFCGC(S("11144477735"));
    return t;
}

// Marks title i as answered with an HTTP status and a minimal JSON body, and returns the answer so
// that the script can fill more fields. The title must already be in the component's list, which
// is why this is called from inside the scripts, after the bridge has copied its titles.
TDOZuBoletoRetornoWS &Resposta(TDOZuBoleto &b, int i, int pStatus = 200)
{
    TDOZuBoletoRetornoWS &r = b.ListadeBoletos().GetObject(i)->RetornoWeb();
    r.HTTPResultCode = pStatus;
    r.JSON = S("{}");
    return r;
}

// Turns an answer into a refusal by overwriting the status with 400 and adding one rejection
// entry. It has to run after Resposta, which would otherwise put the status back to 200.
void Recusar(TDOZuBoletoRetornoWS &r, const char *pMotivo)
{
    r.HTTPResultCode = 400;
    r.CriarRejeicaoLista()->Mensagem = S(pMotivo);
}

// Returns the message of the Exception that f throws. A normal return gives a fixed text that
// differs from the expected messages, so a missing throw fails the comparison.
QString Mensagem(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.Message();
    }
    return S("sem exceção");
}

}  // namespace

// --- copying a title into the component ---

struct CasoCopia {
    // More than a label: the test body picks the bridge from this name.
    const char *Nome;
    // Preparar changes the base title before the copy; Conferir then receives the component's
    // title together with the source title.
    std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
    std::function<void(const TDOZuTitulo &, const TOtr_CobBanc_TiTulo &)> Conferir;
};

class CopiaDoTitulo : public testing::TestWithParam<CasoCopia> {};

TEST_P(CopiaDoTitulo, ChegaAoComponenteComoOBancoPede)
{
    TOtr_CobBanc_TiTulo t = Titulo("001", "123");
    GetParam().Preparar(t);
    TPonteTeste<TOtr_CobBanc_WS_BB> bb;
    TPonteTeste<TOtr_CobBanc_WS_Santander> santander;
    // A name containing "santander" runs on that bridge with bank code 353, and other names run on
    // the bank 001 bridge. Renaming a case can therefore change which bridge it tests.
    const bool lSantander = std::string(GetParam().Nome).find("santander") != std::string::npos;
    if (lSantander) {
        t.Cedente().ContaBancaria().Banco().SetCodigo(S("353"));
        // Both branches copy the cedente before the title, and UltimoTitulo is read only once the
        // title has been copied.
        santander.PreencherCedente(t);
        santander.PreencherTitulo(t);
        GetParam().Conferir(*santander.UltimoTitulo(), t);
    } else {
        bb.PreencherCedente(t);
        bb.PreencherTitulo(t);
        GetParam().Conferir(*bb.UltimoTitulo(), t);
    }
}

// Must stay equal to the due date set in Titulo, since the expected dates below are offsets from
// it.
const TDateTime kVenc = EncodeDate(2027, 1, 10);

// Nome also becomes the gtest case name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabela, CopiaDoTitulo,
    testing::Values(
        CasoCopia{"baixa_em_dez_dias", [](TOtr_CobBanc_TiTulo &t) { t.SetDiasParaBaixa(S("10")); },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      // Ten write-off days after 2027-01-10 give 2027-01-20, both as the write-off
                      // date and as the payment limit.
                      EXPECT_EQ(c.DataBaixa(), kVenc + 10);
                      EXPECT_EQ(c.DataLimitePagto(), kVenc + 10);
                  }},
        CasoCopia{"sem_baixa_protesto_cinco",
                  [](TOtr_CobBanc_TiTulo &t) {
                      t.SetDiasParaBaixa(S("0"));
                      t.SetDiasParaProtesto(S("5"));
                  },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      // With zero write-off days the write-off date stays 0, and the payment limit
                      // comes from the five protest days instead: 2027-01-15.
                      EXPECT_EQ(c.DataBaixa(), 0);
                      EXPECT_EQ(c.DataLimitePagto(), kVenc + 5);
                  }},
        CasoCopia{"desconto_sem_arredondar",
                  [](TOtr_CobBanc_TiTulo &t) {
                      t.SetValorDesconto(Currency(12.345));
                      t.SetDataDesconto(kVenc - 2);
                  },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      // The discount keeps its third decimal: 12.345 must arrive as it is, not cut
                      // or rounded to cents. The type is the one for a fixed value valid up to the
                      // given date.
                      EXPECT_EQ(c.ValorDesconto(), Currency(12.345));
                      EXPECT_EQ(c.TipoDesconto(), tdValorFixoAteDataInformada);
                      EXPECT_EQ(c.DataDesconto(), kVenc - 2);
                  }},
        CasoCopia{"multa_arredondada_dia_seguinte",
                  [](TOtr_CobBanc_TiTulo &t) {
                      t.SetValorMoraMulta(Currency(10));
                      t.SetPercentualMulta(Currency(2.005));
                  },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      // Unlike the discount, the fine percentage is rounded to two decimals, so
                      // 2.005 becomes 2.01. On this bridge the fine starts the day after the due
                      // date, 2027-01-11.
                      EXPECT_DOUBLE_EQ(c.PercentualMulta(), 2.01);
                      EXPECT_EQ(c.DataMulta(), kVenc + 1);
                      EXPECT_TRUE(c.MultaValorFixo());
                  }},
        CasoCopia{"sem_valor_de_multa_sem_multa",
                  [](TOtr_CobBanc_TiTulo &t) { t.SetPercentualMulta(Currency(2)); },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      // The percentage counts only when ValorMoraMulta is set as well. With 2
                      // percent alone, both the rate and the fine date stay 0.
                      EXPECT_EQ(c.PercentualMulta(), 0);
                      EXPECT_EQ(c.DataMulta(), 0);
                  }},
        CasoCopia{"santander_juros_mensais_e_multa_no_vencimento",
                  [](TOtr_CobBanc_TiTulo &t) {
                      t.SetPercentualJuros(Currency(0.0333));
                      t.SetValorMoraMulta(Currency(5));
                      t.SetPercentualMulta(Currency(2));
                  },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      // A rate of 0.0333 arrives as the monthly rate 1.00, which agrees with a
                      // month of 30 days: 0.0333 x 30 = 0.999, rounded to two decimals. The fine
                      // differs from the bank 001 case too: it starts on the due date itself and
                      // is not flagged as a fixed value.
                      EXPECT_DOUBLE_EQ(c.ValorMoraJuros(), 1.00);
                      EXPECT_EQ(c.CodigoMoraJuros(), cjTaxaMensal);
                      EXPECT_EQ(c.DataMulta(), kVenc);
                      EXPECT_FALSE(c.MultaValorFixo());
                  }},
        CasoCopia{"documento_normalizado", [](TOtr_CobBanc_TiTulo &t) { t.SetNumeroDocumento(S("nf 12/3 ção")); },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) { EXPECT_EQ(c.NumeroDocumento(), S("NF12-3CAO")); }},
        CasoCopia{"nao_protestar_cancela_instrucao",
                  [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(TCobBanc_TipoOcorrencia(13)); },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      // Occurrence 13 maps to cancelling a protest instruction, while 255 and 1 in
                      // the next cases both map to a plain registration.
                      EXPECT_EQ(c.OcorrenciaOriginal().Tipo(), toRemessaCancelarInstrucaoProtesto);
                  }},
        CasoCopia{"registro_255", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(TCobBanc_TipoOcorrencia(255)); },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      EXPECT_EQ(c.OcorrenciaOriginal().Tipo(), toRemessaRegistrar);
                  }},
        CasoCopia{"registro_1", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(TCobBanc_TipoOcorrencia(1)); },
                  [](const TDOZuTitulo &c, const TOtr_CobBanc_TiTulo &) {
                      EXPECT_EQ(c.OcorrenciaOriginal().Tipo(), toRemessaRegistrar);
                  }}),
    [](const auto &info) { return std::string(info.param.Nome); });

// --- the common run ---

TEST(PonteWS, NadaAEnviarNaoChamaOBanco)
{
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_TiTulo t = Titulo("001", "1");
    // A confirmed title is left out of the registration, so this control has nothing to send:
    // Enviar returns true and no operation is recorded.
    t.SetWsConfirmado(true);
    c.Titulos().Add(t);
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    p.Responder([](TDOZuBoleto &, TOperacao) { return false; });
    EXPECT_TRUE(p.Enviar(c));
    EXPECT_TRUE(p.Chamadas.isEmpty());
    // An empty control is treated differently from one whose titles are all confirmed: here Enviar
    // throws.
    TOtr_CobBanc_Controle vazio;
    EXPECT_EQ(Mensagem([&] { p.Enviar(vazio); }), S("Não há títulos para gerar remessa"));
}

TEST(PonteWS, TituloDeOutroBancoEmQualquerPosicaoRecusadoAntesDeCopiar)
{
    TOtr_CobBanc_Controle c;
    c.Titulos().Add(Titulo("001", "1", "1"));
    c.Titulos().Add(Titulo("001", "2", "2"));
    // The foreign title stands last on purpose. A check made during the copy would already have
    // left two titles in the component, so the count of 0 below shows that the whole list is
    // checked before the first copy.
    c.Titulos().Add(Titulo("341", "3", "3"));
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    p.Responder([](TDOZuBoleto &, TOperacao) { return true; });
    EXPECT_EQ(Mensagem([&] { p.Enviar(c); }), S("O título (Nosso Número: 3) não pertence ao banco 001 (Banco do Brasil S.A.)"));
    EXPECT_EQ(p.DozuBoleto().ListadeBoletos().Count(), 0);
    EXPECT_TRUE(p.Chamadas.isEmpty());
}

TEST(PonteWS, ErrosDaChamadaAoBanco)
{
    TOtr_CobBanc_Controle c;
    c.Titulos().Add(Titulo("001", "1"));
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    // This message reaches the caller as it is, with "Erro: " in front. The access violation below
    // is replaced by a connection text instead.
    p.Responder([](TDOZuBoleto &, TOperacao) -> bool { throw Exception(S("Lista de Boletos está vazia")); });
    EXPECT_EQ(Mensagem([&] { p.Enviar(c); }), S("Erro: Lista de Boletos está vazia"));
    p.Responder([](TDOZuBoleto &, TOperacao) -> bool { throw Exception(S("Access violation at address 0")); });
    // For the replaced message the connection hook chooses the wording: false gives the text about
    // missing internet, and without a hook the text about contacting support is used. Resetting it
    // to null also keeps this lambda from reaching later tests.
    TOtr_CobBanc_Controle::StatusInternet() = [] { return false; };
    EXPECT_EQ(Mensagem([&] { p.Enviar(c); }), S("Erro ao se conectar com o servidor! Sem internet!"));
    TOtr_CobBanc_Controle::StatusInternet() = nullptr;
    EXPECT_EQ(Mensagem([&] { p.Enviar(c); }),
              S("Erro ao se conectar com o servidor! Entre em contato com a Zelnar Sistemas"));
    EXPECT_FALSE(c.Titulos().GetItem(0).WsEnviado());  // nothing answered, nothing read
}

TEST(PonteWS, ConsultaPorPeriodoSegueAContinuidadeEAcrescentaOsTitulosDoBanco)
{
    TOtr_CobBanc_Controle c;
    c.Titulos().Add(Titulo("001", "1"));
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    QList<double> lIndices;
    p.Responder([&](TDOZuBoleto &b, TOperacao) {
        // Records the index the bridge asks for. The first call asks for 0 and is told that more
        // follows at 37; the second asks for 37 and is told that nothing follows, so the query
        // ends after two calls.
        lIndices << b.Configuracoes().WebService().Filtro().indiceContinuidade();
        // Each page replaces the one before, so the list holds a single title per call.
        b.ListaConsultaRetornoWeb().Clear();
        TDOZuBoletoRetornoWS *r = b.CriarRetornoWebNaLista();
        r->HTTPResultCode = 200;
        // lIndices already includes the current call, so a size of 1 means the first page.
        r->indicadorContinuidade = lIndices.size() == 1;
        r->proximoIndice = lIndices.size() == 1 ? 37 : 0;
        // The page number goes into the last digits: size 1 gives a number ending in 41, size 2
        // one ending in 42.
        r->DadosRet.TituloRet.NossoNumero = QStringLiteral("0001234567000000%1").arg(lIndices.size() + 40);
        r->DadosRet.TituloRet.CodigoEstadoTituloCobranca = S("6");
        r->DadosRet.TituloRet.ValorPago = Currency(150);
        r->DadosRet.TituloRet.ValorDocumento = Currency(150);
        r->DadosRet.TituloRet.DataCredito = EncodeDate(2027, 1, 5);
        return true;
    });
    EXPECT_TRUE(p.ConsultarTitulos(c, EncodeDate(2027, 1, 1), EncodeDate(2027, 1, 31)));
    EXPECT_EQ(lIndices, (QList<double>{0, 37}));
    // The title that was already in the control stays at position 0, and the two from the bank
    // follow in page order.
    ASSERT_EQ(c.Titulos().Count(), 3);
    EXPECT_EQ(c.Titulos().GetItem(1).NossoNumero(), S("000123456700000041"));
    EXPECT_EQ(c.Titulos().GetItem(2).WsNossoNumeroCompleto(), S("000123456700000042"));
    EXPECT_EQ(c.Titulos().GetItem(2).WsCodigoSituacao(), S("6"));
    EXPECT_EQ(c.Titulos().GetItem(2).ValorPago(), Currency(150));
    EXPECT_EQ(c.Titulos().GetItem(2).ValorDocumento(), Currency(150));
}

TEST(PonteWS, ConsultaPorPeriodoSemTitulosNaoEFalha)
{
    TOtr_CobBanc_Controle c;
    c.Titulos().Add(Titulo("001", "1"));
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    p.Responder([](TDOZuBoleto &b, TOperacao) {
        b.ListaConsultaRetornoWeb().Clear();
        // A period without titles arrives as a rejection entry together with a failed send. The
        // bridge must read this as an empty result, so ConsultarTitulos returns true and the
        // control keeps its single title.
        b.CriarRetornoWebNaLista()->CriarRejeicaoLista()->Mensagem = S("BOLETO NÃO ENCONTRADO");
        return false;
    });
    EXPECT_TRUE(p.ConsultarTitulos(c, EncodeDate(2027, 1, 1), EncodeDate(2027, 1, 31)));
    EXPECT_EQ(c.Titulos().Count(), 1);
}

// --- the readers ---

TEST(LeituraBB, RegistroComNumerosLinhaEPix)
{
    TOtr_CobBanc_Controle c;
    c.Titulos().Add(Titulo("001", "89", "7"));
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    p.Responder([](TDOZuBoleto &b, TOperacao) {
        // Status 201 has to count as accepted, just like the 200 used by the other scripts.
        TDOZuBoletoTituloRet &r = Resposta(b, 0, 201).DadosRet.TituloRet;
        r.NossoNumero = S("00012345670000000089");
        r.CodBarras = S("CB89");
        r.LinhaDig = S("LD89");
        r.EMV = S("000201BB89");
        return true;
    });
    EXPECT_TRUE(p.Enviar(c));
    const TOtr_CobBanc_TiTulo &t = c.Titulos().GetItem(0);
    EXPECT_TRUE(t.WsConfirmado());
    // The script sets no state code, so situation 1 comes from the successful registration itself.
    EXPECT_EQ(t.WsCodigoSituacao(), S("1"));
    EXPECT_EQ(t.WsNossoNumeroCompleto(), S("00012345670000000089"));
    EXPECT_EQ(t.WsCodBarras(), S("CB89"));
    EXPECT_EQ(t.WsLinhaDigitavel(), S("LD89"));
    EXPECT_EQ(t.QrCodePix(), S("000201BB89"));
}

TEST(LeituraBB, BaixaDeTresTitulosLeCadaResposta)
{
    TOtr_CobBanc_Controle c;
    for (const char *n : {"1", "2", "3"}) {
        TOtr_CobBanc_TiTulo t = Titulo("001", n, n);
        t.SetWsConfirmado(true);
        // On a confirmed title, occurrence 2 makes AlterarTitulo send a write-off, seen below as
        // tpBaixa.
        t.SetTipoOcorrencia(TCobBanc_TipoOcorrencia(2));
        c.Titulos().Add(t);
    }
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    p.Responder([](TDOZuBoleto &b, TOperacao) {
        Resposta(b, 0);
        Recusar(Resposta(b, 1), "Titulo ja baixado");
        Resposta(b, 2);
        // The send as a whole fails because one title was refused, yet the three answers must
        // still be read one by one. Titles 0 and 2 move to situation 7, while title 1 loses the
        // confirmation it had and receives the refusal text.
        return false;
    });
    p.AlterarTitulo(c);
    // One operation covers the three titles; they are not sent separately.
    EXPECT_EQ(p.Chamadas, QList<TOperacao>{tpBaixa});
    EXPECT_EQ(c.Titulos().GetItem(0).WsCodigoSituacao(), S("7"));
    EXPECT_FALSE(c.Titulos().GetItem(1).WsConfirmado());
    EXPECT_EQ(c.Titulos().GetItem(1).DescricaoMotivoRejeicaoComando(), S("Titulo ja baixado"));
    EXPECT_EQ(c.Titulos().GetItem(2).WsCodigoSituacao(), S("7"));
    EXPECT_TRUE(c.Titulos().GetItem(2).WsConfirmado());
}

// Pago is what must remain of the 100 that the bank reports as paid, given the credit date in
// Credito.
struct CasoCredito {
    const char *Nome;
    TDateTime Credito;
    double Pago;
};

class CreditoBB : public testing::TestWithParam<CasoCredito> {};

TEST_P(CreditoBB, DataDeCreditoAntigaZeraOPago)
{
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_TiTulo t = Titulo("001", "5");
    t.SetWsConfirmado(true);
    c.Titulos().Add(t);
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    p.Responder([](TDOZuBoleto &b, TOperacao) {
        TDOZuBoletoTituloRet &r = Resposta(b, 0).DadosRet.TituloRet;
        r.CodigoEstadoTituloCobranca = S("6");
        r.ValorPago = Currency(100);
        r.DataCredito = GetParam().Credito;
        return true;
    });
    p.ConsultarTitulo(c);
    // Only the amount depends on the credit date; the state code 6 is taken over in each case.
    EXPECT_EQ(c.Titulos().GetItem(0).ValorPago(), Currency(GetParam().Pago));
    EXPECT_EQ(c.Titulos().GetItem(0).WsCodigoSituacao(), S("6"));
}

// A credit on 2000-12-31 or a missing date (0) clears the amount, and 2001-01-02 keeps it. The
// cases stand on either side of 2001-01-01 without fixing what happens on that day.
INSTANTIATE_TEST_SUITE_P(Tabela, CreditoBB,
                         testing::Values(CasoCredito{"em_31_12_2000", EncodeDate(2000, 12, 31), 0},
                                         CasoCredito{"sem_data", 0, 0},
                                         CasoCredito{"em_02_01_2001", EncodeDate(2001, 1, 2), 100}),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(LeituraInter, EmProcessamentoConsultaNoMaximoCincoVezes)
{
    TOtr_CobBanc_Controle c;
    c.Titulos().Add(Titulo("077", "0", "11"));
    TPonteTeste<TOtr_CobBanc_WS_Inter> p;
    QList<quint32> lPausas;
    // Records the waits instead of sleeping through them. The lambda refers to the local lPausas,
    // so the hook must be reset before that list goes out of scope.
    TOtr_CobBanc_WS_Dozu::Dormir() = [&](quint32 ms) { lPausas << ms; };
    p.Responder([](TDOZuBoleto &b, TOperacao) {
        // The state never leaves EM_PROCESSAMENTO, so only the bridge's own limit can end the
        // polling: one tpInclui, then five pauses of 5000 ms and five tpConsultaDetalhe. Real
        // waits would add up to 25 seconds.
        Resposta(b, 0).DadosRet.TituloRet.EstadoTituloCobranca = S("EM_PROCESSAMENTO");
        b.ListadeBoletos().GetObject(0)->RetornoWeb().DadosRet.TituloRet.SeuNumero = S("11");
        return true;
    });
    p.Enviar(c);
    TOtr_CobBanc_WS_Dozu::Dormir() = nullptr;
    EXPECT_EQ(lPausas, (QList<quint32>{5000, 5000, 5000, 5000, 5000}));
    EXPECT_EQ(p.Chamadas.count(tpConsultaDetalhe), 5);
    EXPECT_EQ(p.Chamadas.count(tpInclui), 1);
    EXPECT_TRUE(c.Titulos().GetItem(0).GeracaoPix());  // Inter always asks for PIX
}

TEST(LeituraInter, RegistroComOSegundoRecusadoConfirmaOPrimeiroEOTerceiro)
{
    TOtr_CobBanc_Controle c;
    for (const char *n : {"21", "22", "23"})
        c.Titulos().Add(Titulo("077", "0", n));
    TPonteTeste<TOtr_CobBanc_WS_Inter> p;
    p.Responder([](TDOZuBoleto &b, TOperacao) {
        // The three titles first get complete answers, and the second is then turned into a
        // refusal with its number and state still filled in. The bridge must therefore go by the
        // refusal and not by the presence of a NossoNumero.
        for (int i = 0; i < 3; ++i) {
            TDOZuBoletoRetornoWS &r = Resposta(b, i);
            r.DadosRet.TituloRet.NossoNumero = QStringLiteral("000000001%1").arg(i);
            r.DadosRet.TituloRet.NossoNumeroCorrespondente = QStringLiteral("sol-%1").arg(i);
            r.DadosRet.TituloRet.EstadoTituloCobranca = S("EMABERTO");
        }
        Recusar(b.ListadeBoletos().GetObject(1)->RetornoWeb(), "CPF do pagador invalido");
        return false;
    });
    p.Enviar(c);
    EXPECT_TRUE(c.Titulos().GetItem(0).WsConfirmado());
    // The title was created with number 0 and takes the one given by the bank: 000000001 followed
    // by the index 0.
    EXPECT_EQ(c.Titulos().GetItem(0).NossoNumero(), S("0000000010"));
    EXPECT_EQ(c.Titulos().GetItem(0).WsCodigoSolicitacao(), S("sol-0"));
    EXPECT_EQ(c.Titulos().GetItem(0).WsCodigoSituacao(), S("2"));
    EXPECT_FALSE(c.Titulos().GetItem(1).WsConfirmado());
    EXPECT_EQ(c.Titulos().GetItem(1).DescricaoMotivoRejeicaoComando(), S("CPF do pagador invalido"));
    EXPECT_TRUE(c.Titulos().GetItem(2).WsConfirmado());
    EXPECT_EQ(c.Titulos().GetItem(2).NossoNumero(), S("0000000012"));
}

TEST(LeituraInter, RecebidoSeparaMultaEJuros)
{
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_TiTulo t = Titulo("077", "31");
    t.SetWsConfirmado(true);
    c.Titulos().Add(t);
    TPonteTeste<TOtr_CobBanc_WS_Inter> p;
    // Captured by reference, so the same script can answer the second query with another state.
    QString lEstado = S("RECEBIDO");
    p.Responder([&](TDOZuBoleto &b, TOperacao) {
        TDOZuBoletoTituloRet &r = Resposta(b, 0).DadosRet.TituloRet;
        r.EstadoTituloCobranca = lEstado;
        r.ValorPago = Currency(105);
        r.ValorDocumento = Currency(100);
        r.ValorMulta = Currency(2);
        r.ValorMoraJuros = Currency(1);
        r.DataMovimento = EncodeDate(2027, 1, 15);
        r.DataCredito = EncodeDate(2027, 1, 15);
        r.DataMulta = EncodeDate(2027, 1, 11);
        r.DataMoraJuros = EncodeDate(2027, 1, 11);
        return true;
    });
    p.ConsultarTitulo(c);
    const TOtr_CobBanc_TiTulo &r = c.Titulos().GetItem(0);
    EXPECT_EQ(r.WsCodigoSituacao(), S("3"));
    // The bank's fine of 2 is taken as it is. The interest is what remains of the payment, 105 -
    // 100 - 2 = 3, and not the 1 reported in ValorMoraJuros.
    EXPECT_EQ(r.ValorMoraMulta(), Currency(2));
    EXPECT_EQ(r.ValorMoraJuros(), Currency(3));
    EXPECT_EQ(r.ValorPago(), Currency(105));
    // PAGO is not among this bridge's states, so the situation changes from 3 to -1 instead of
    // keeping the earlier value.
    lEstado = S("PAGO");
    p.ConsultarTitulo(c);
    EXPECT_EQ(c.Titulos().GetItem(0).WsCodigoSituacao(), S("-1"));
}

TEST(LeituraSantander, RegistroRecusadoQueOBancoJaTemTerminaConfirmado)
{
    // Both rounds begin with a refused registration, after which the bridge queries the title's
    // details. With 200 the bank has the title and it ends confirmed; with 404 it stays
    // unconfirmed, even though that answer also carries a number and a barcode.
    for (int lStatus : {200, 404}) {
        TOtr_CobBanc_Controle c;
        c.Titulos().Add(Titulo("353", "41", "41"));
        TPonteTeste<TOtr_CobBanc_WS_Santander> p;
        p.Responder([lStatus](TDOZuBoleto &b, TOperacao o) {
            // The operation tells the script which of the two calls it is answering: the
            // registration is refused, and the query gets the status under test.
            if (o == tpInclui) {
                Recusar(Resposta(b, 0), "Titulo ja existe");
                return false;
            }
            TDOZuBoletoTituloRet &r = Resposta(b, 0, lStatus).DadosRet.TituloRet;
            r.NossoNumero = S("000000000041");
            r.CodBarras = S("CB41");
            r.LinhaDig = S("LD41");
            r.EstadoTituloCobranca = S("Ativo");
            return lStatus == 200;
        });
        p.Enviar(c);
        const TOtr_CobBanc_TiTulo &t = c.Titulos().GetItem(0);
        EXPECT_EQ(p.Chamadas, (QList<TOperacao>{tpInclui, tpConsultaDetalhe})) << lStatus;
        if (lStatus == 200) {
            EXPECT_TRUE(t.WsConfirmado());
            EXPECT_EQ(t.WsCodigoSituacao(), S("0"));
            EXPECT_EQ(t.WsNossoNumeroCompleto(), S("000000000041"));
            EXPECT_EQ(t.WsLinhaDigitavel(), S("LD41"));
        } else {
            EXPECT_FALSE(t.WsConfirmado()) << lStatus;
        }
    }
}

TEST(LeituraSantander, SituacaoPelaListaEmMaiusculas)
{
    // The bank's mixed-case text is put in upper case before the lookup. A state that the list
    // does not hold gives the text -1 rather than an exception.
    EXPECT_EQ(PosicaoSituacao(TOtr_CobBanc_WS_Santander::Situacoes(), S("Liquidado Parcialmente").toUpper()), S("3"));
    EXPECT_EQ(PosicaoSituacao(TOtr_CobBanc_WS_Inter::Situacoes(), S("PAGO")), S("-1"));
}

TEST(PonteWS, ConsultaPorPeriodoNaoRepeteOMesmoIndiceParaSempre)
{
    TOtr_CobBanc_Controle c;
    c.Titulos().Add(Titulo("001", "1"));
    TPonteTeste<TOtr_CobBanc_WS_BB> p;
    p.Responder([](TDOZuBoleto &b, TOperacao) {
        b.ListaConsultaRetornoWeb().Clear();
        TDOZuBoletoRetornoWS *r = b.CriarRetornoWebNaLista();
        r->HTTPResultCode = 200;
        // Each answer claims that more follows and names index 37. The first query moves on to 37,
        // and the second gets 37 again, which must end the loop: two operations in all.
        r->indicadorContinuidade = true;
        r->proximoIndice = 37;
        return true;
    });
    p.ConsultarTitulos(c, EncodeDate(2027, 1, 1), EncodeDate(2027, 1, 31));
    EXPECT_EQ(p.Chamadas.size(), 2);
}

// The component's print forms as the printing folder installs them: what reached them.
class TImpressoraComponente : public TOtr_CobBanc_ImpressoraBoleto {
public:
    // The other overrides do nothing or return an empty string. Only ImprimirComponente leaves a
    // record, so printing by another route would show up as a missing entry in Titulos.
    void Imprimir(TOtr_CobBanc_TiTuloList &, bool, bool, qint32, bool, const QString &, const QString &) override {}
    QString ImprimirWEB(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, bool, qint32) override
    {
        return {};
    }
    QString SalvarArquivo(TOtr_CobBanc_TiTuloList &, bool, bool, qint32, bool, const QString &, const QString &) override
    {
        return {};
    }
    QString GerarArquivo(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32) override { return {}; }
    QString GerarArquivoSemRelatorio(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32) override
    {
        return {};
    }
    QString ImprimirComponente(TDOZuBoleto &b, bool, qint32, bool, const QString &, const QString &,
                               std::shared_ptr<TDOZuBoleto>) override
    {
        Titulos << b.ListadeBoletos().Count();
        return {};
    }
    // One entry per ImprimirComponente call, holding the number of titles in the component it
    // received.
    QList<int> Titulos;
};

// Inter's file road keeps printing through the component's file bridge; its web-service
// titles through the web-service bridge, only those the bank registered.
TEST(PonteWS, ImpressaoAlternativaPelaPonteDaSuaEstrada)
{
    // The test keeps its own shared_ptr, so the recorded counts can still be read after the
    // printing.
    auto lImpressora = std::make_shared<TImpressoraComponente>();
    TOtr_CobBanc_ImpressoraBoleto::Registrar(lImpressora);
    // The factory ignores its argument and builds the same bridge each time, which is enough
    // because the titles here all belong to bank 077.
    T_InterfaceWSFactory::Registrar([](const QString &) -> std::unique_ptr<TOtr_CobBanc_InterfaceWS> {
        return std::make_unique<TOtr_CobBanc_WS_Inter>();
    });
    TOtr_CobBanc_Controle c;
    for (const char *n : {"51", "52"}) {
        TOtr_CobBanc_TiTulo t = Titulo("077", n, n);
        t.Cedente().ContaBancaria().SetModeloImpressao(TCobBancMdImp_FixoAlternativo);
        c.Titulos().Add(t);
    }
    // Neither title has been marked as a web-service title yet, so both are printed and the first
    // entry is 2. Their missing confirmation does not matter on this route.
    c.Imprimir(false, false, 0, true, QString(), QString());
    for (int i = 0; i < 2; ++i)
        c.Titulos().GetItem(i).SetTipoGeracao(CobBancTpGer_WebService);
    // Both titles now belong to the web service but only the second is confirmed, so the second
    // print adds an entry of 1.
    c.Titulos().GetItem(1).SetWsConfirmado(true);
    c.Imprimir(false, false, 0, true, QString(), QString());
    EXPECT_EQ(lImpressora->Titulos, (QList<int>{2, 1}));
    // Both registrations are process-wide and would otherwise stay in force for the tests that
    // follow.
    T_InterfaceWSFactory::Registrar(nullptr);
    TOtr_CobBanc_ImpressoraBoleto::Registrar(nullptr);
}
