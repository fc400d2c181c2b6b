// The print record: the bank shapes of the agency box and the nosso número, the account's
// masks, the instruction text, which titles print and in what order.
#include <gtest/gtest.h>

#include <functional>

#include "BoletoImpressaoTeste.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boletoimpressao/uTOtr_BoletoRegistro.h"

using BoletoTeste::Mensagem;
using BoletoTeste::Titulo;

namespace {

// One row is a small test: Preparar changes a ready-made title, Campo picks the field of the
// record to look at, and Esperado gives its text. Preparar may be left empty when the title needs
// no change.
struct TCaso {
    const char *Nome;
    const char *Banco;
    std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
    std::function<QString(const TRegistroBoleto &)> Campo;
    // The expected text; a function of the title where it holds the bank's own check digit.
    std::function<QString(const TOtr_CobBanc_TiTulo &)> Esperado;
};

// Wraps a constant as an Esperado that ignores the title. Only the pointer is captured, so the
// argument must outlive the table, as string literals do. It is read as UTF-8, unlike the Latin-1
// setters below.
auto Fixo(const char *s)
{
    return [s](const TOtr_CobBanc_TiTulo &) { return QString::fromUtf8(s); };
}
QString AgCod(const TRegistroBoleto &r) { return r.Cedente_CC_AgCodCed; }
QString Nosso(const TRegistroBoleto &r) { return r.NossoNumero; }
QString Instr(const TRegistroBoleto &r) { return r.Instrucao; }
// Returns a step that fills in the agency, the account and their digits. An empty digit matters:
// the print then drops the hyphen too, as in 1234/98765-1 or 1234-5/00001300.
auto Conta(const char *ag, const char *dag, const char *cc, const char *dcc)
{
    return [=](TOtr_CobBanc_TiTulo &t) {
        auto &c = t.Cedente().ContaBancaria();
        c.SetCodigoAgencia(QString::fromLatin1(ag));
        c.SetDigitoAgencia(QString::fromLatin1(dag));
        c.SetNumeroConta(QString::fromLatin1(cc));
        c.SetDigitoConta(QString::fromLatin1(dcc));
    };
}
// In the mask, C stands for the carteira, N for the number, and M or O for the check digit; values
// are filled with zeros to the count of letters. CC/NNNNNO with 9 and 42 gives 09/, 00042 and the
// digit 9, printed as 09/000429.
auto Mascara(const char *m, const char *carteira, const char *nn)
{
    return [=](TOtr_CobBanc_TiTulo &t) {
        t.SetFormatoNossoNumero(QString::fromLatin1(m));
        t.SetCarteira(QString::fromLatin1(carteira));
        t.SetNossoNumero(QString::fromLatin1(nn));
    };
}
// The record separates the lines of a text field with character 13 alone, without a line feed, and
// the expected texts must do the same.
const QString CR(QChar(13));

// The padding depends on the bank: for 001, agency 123 and account 5678 become 0123 and 0005678,
// while 033 fills account 1300 to eight digits. The year mask AANNNNN gives 2700012 although the
// test prints with a date in 2028. A discount of 0.004 is under one cent and must add no text.
const TCaso kCasos[] = {
    {"bb_agencia_conta", "001", Conta("123", "4", "5678", "9"), AgCod, Fixo("0123-4/0005678-9")},
    {"bb_agencia_curta", "001", Conta("12", "3", "4567", "8"), AgCod, Fixo("0012-3/0004567-8")},
    {"itau_sem_digito_agencia", "341", Conta("1234", "", "98765", "1"), AgCod, Fixo("1234/98765-1")},
    {"santander_sem_digito_conta", "033", Conta("1234", "5", "1300", ""), AgCod, Fixo("1234-5/00001300")},
    {"outro_banco_usa_codigo", "748",
     [](TOtr_CobBanc_TiTulo &t) {
         // Account 1-1 is set but must not appear: for this bank the box shows the beneficiary
         // code 12345, filled to seven digits, with its digit 6.
         Conta("0101", "2", "1", "1")(t);
         t.Cedente().SetCodigoCedente(QStringLiteral("12345"));
         t.Cedente().SetDigitoCodigoCedente(QStringLiteral("6"));
     },
     AgCod, Fixo("0101-2 / 0012345-6")},
    {"caixa_nosso_numero_14", "104", [](TOtr_CobBanc_TiTulo &t) { t.SetNossoNumero(QStringLiteral("123")); }, Nosso,
     Fixo("14000000000000123-1")},
    {"caixa_carteira_rg", "104", {}, [](const TRegistroBoleto &r) { return r.Carteira; }, Fixo("RG")},
    {"bb_convenio_e_numero", "001",
     [](TOtr_CobBanc_TiTulo &t) {
         // The code 4567 is filled to 0004567 and comes first; the number 89 follows with its own
         // zeros.
         t.Cedente().SetCodigoCedente(QStringLiteral("4567"));
         t.SetNossoNumero(QStringLiteral("89"));
     },
     Nosso, Fixo("00045670000000089")},
    {"itau_carteira_numero_digito", "341", [](TOtr_CobBanc_TiTulo &t) { t.SetNossoNumero(QStringLiteral("42")); }, Nosso,
     [](const TOtr_CobBanc_TiTulo &t) { return QStringLiteral("109/00000042-") + t.DigitoNossoNumero(); }},
    {"hsbc_codigo_transmissao", "399", [](TOtr_CobBanc_TiTulo &t) { t.SetCodigoTransmicao(QStringLiteral("12")); },
     Nosso, [](const TOtr_CobBanc_TiTulo &t) { return QStringLiteral("0001212345-") + t.DigitoNossoNumero(); }},
    {"mascara_numero_digito", "341", Mascara("NNNNN-M", "109", "12"), Nosso,
     [](const TOtr_CobBanc_TiTulo &t) { return QStringLiteral("00012-") + t.DigitoNossoNumero(); }},
    {"mascara_digito_o", "341", Mascara("CC/NNNNNO", "9", "42"), Nosso, Fixo("09/000429")},
    {"mascara_carteira_numero_digito", "341", Mascara("CC/NNNNNNNN-M", "9", "123"), Nosso,
     [](const TOtr_CobBanc_TiTulo &t) { return QStringLiteral("09/00000123-") + t.DigitoNossoNumero(); }},
    // Registered in 2027: a reprint in another year keeps the registered number.
    {"mascara_ano_do_processamento", "341", Mascara("AANNNNN", "109", "12"), Nosso, Fixo("2700012")},
    {"mascara_agencia", "341",
     [](TOtr_CobBanc_TiTulo &t) { t.SetFormatoAgencia_CB(QStringLiteral("AAAA.PP/EEEEEEEE-F")); }, AgCod,
     Fixo("1234.03/01234567-6")},
    {"especie_promissoria_rural", "341", [](TOtr_CobBanc_TiTulo &t) { t.SetEspecieDocumento(TEspT_NPR_NotaPromissoriaRural); },
     [](const TRegistroBoleto &r) { return r.EspecieDocumento; }, Fixo("NPR")},
    {"vencimento_prorrogado_primeiro", "341",
     [](TOtr_CobBanc_TiTulo &t) {
         // With an earlier due date set, its line must come first, and then the text has no
         // leading CR. The limit counts from the present due date: 15/03/2027 plus 30 days is
         // 14/04/2027.
         t.SetDataVencimentoAnterior(EncodeDate(2027, 3, 1));
         t.SetDiasParaBaixa(QStringLiteral("30"));
         t.SetValorMoraMulta(Currency(2));
     },
     Instr,
     [](const TOtr_CobBanc_TiTulo &) {
         return QStringLiteral("Vencimento Original: 01/03/2027") + CR +
                QStringLiteral("Sr. Caixa, não receber esse boleto após 14/04/2027") + CR +
                QStringLiteral("Cobrar multa de R$ 2,00 após o vencimento");
     }},
    {"desconto_abaixo_do_centavo", "341", [](TOtr_CobBanc_TiTulo &t) { t.SetValorDesconto(Currency(0.004)); }, Instr,
     Fixo("")},
    {"desconto_ate_data_e_nota_por_ultimo", "341",
     [](TOtr_CobBanc_TiTulo &t) {
         // The setters cover four kinds of line, and the expected text fixes their order:
         // discount, interest, additional instruction, note number. Without an earlier due date, a
         // CR stands before the first line as well.
         t.SetValorDesconto(Currency(1234.5));
         t.SetDataDesconto(EncodeDate(2027, 3, 5));
         t.SetValorMoraJuros(Currency(0.5));
         t.SetInstrucaoAdicional(QStringLiteral("Não aceitar cheque"));
         t.SetImprimeDocInstrucao(true);
         t.SetNroNota(QStringLiteral("1520"));
     },
     Instr,
     [](const TOtr_CobBanc_TiTulo &) {
         return CR + QStringLiteral("Conceder desconto de R$ 1.234,50 até 05/03/2027") + CR +
                QStringLiteral("Cobrar juros de R$ 0,50 por dia de atraso") + CR + QStringLiteral("Não aceitar cheque") +
                CR + QStringLiteral("Nro. da Nota: 1520");
     }},
    {"protesto_negativar", "341",
     [](TOtr_CobBanc_TiTulo &t) {
         // This type of protest changes the wording to a credit listing. The text uses the 5 days
         // and leaves out the date 20/03/2027.
         t.SetTipoDiasProtesto(TpDiaProt_CorridoNegativar);
         t.SetDataProtesto(EncodeDate(2027, 3, 20));
         t.SetDiasParaProtesto(QStringLiteral("5"));
     },
     Instr, [](const TOtr_CobBanc_TiTulo &) { return CR + QStringLiteral("Após 5 dias o cliente será negativado!"); }},
    {"itens_discriminados", "341",
     [](TOtr_CobBanc_TiTulo &t) {
         TOtr_CobBanc_DiscriminacaoItem i;
         i.SetDescricao(QStringLiteral("Mensalidade"));
         // The first item has a value and fills the description and amount fields. The second has
         // value 0, so it must go to the remarks field without an R$ 0,00 amount.
         i.SetValor(1234.5);
         t.DiscriminacaoMensalidadeList().Add(i);
         i.SetDescricao(QStringLiteral("Suporte incluso"));
         i.SetValor(0);
         t.DiscriminacaoMensalidadeList().Add(i);
     },
     [](const TRegistroBoleto &r) {
         // Joins three fields with a bar so that one comparison covers them; an item that lands in
         // the wrong field changes the position of the bars.
         return r.DiscriminacaoMensalidade + u'|' + r.DiscriminacaoMensalidadeValor + u'|' + r.DiscriminacaoMensalidadeObs;
     },
     [](const TOtr_CobBanc_TiTulo &) {
         return CR + QStringLiteral("Mensalidade|") + CR + QStringLiteral("R$ 1.234,50|") + CR +
                QStringLiteral("Suporte incluso");
     }},
};

class RegistroBoleto : public testing::TestWithParam<TCaso> {};

TEST_P(RegistroBoleto, ComoOBancoImprime)
{
    const TCaso &c = GetParam();
    TOtr_CobBanc_TiTulo t = Titulo(c.Banco);
    // Calling an empty std::function would throw, and the row caixa_carteira_rg has no
    // preparation.
    if (c.Preparar)
        c.Preparar(t);
    // The printing date is fixed a year after the title's, so a number built from the day of
    // printing would start with 28 instead of the registered 27.
    const TRegistroBoleto r = TOtr_BoletoRegistro::Montar(t, EncodeDate(2028, 1, 5));
    // Esperado sees the title after Montar has run, including what Montar wrote back to it. For
    // bank 399 that is the transmission code filled to five digits.
    EXPECT_EQ(c.Campo(r).toStdString(), c.Esperado(t).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Casos, RegistroBoleto, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(RegistroBoleto, HsbcGuardaOCodigoDeTransmissaoPreenchido)
{
    TOtr_CobBanc_TiTulo t = Titulo("399");
    t.SetCodigoTransmicao(QStringLiteral("12"));
    // The record is not needed here: the check is on the title, which Montar changes. Code 12 is
    // kept as 00012, the form that opens the printed number 0001212345.
    TOtr_BoletoRegistro::Montar(t);
    EXPECT_EQ(t.CodigoTransmicao(), QStringLiteral("00012"));
}

TEST(RegistroBoleto, CodigoDeBarrasELinhaDoBanco)
{
    TOtr_CobBanc_TiTulo t = Titulo("341");
    const TRegistroBoleto r = TOtr_BoletoRegistro::Montar(t);
    // The code and the typeable line must be the ones the title itself computes, so that the paper
    // cannot differ from what the title reports.
    EXPECT_EQ(r.CodigoBarra, t.CodigoBarra());
    EXPECT_EQ(r.CodigoBarra.size(), 44);
    EXPECT_EQ(r.LinhaDigitavel, t.RepresentacaoNumerica());
    EXPECT_EQ(r.Cedente_BC_Digito, QStringLiteral("7"));
    // The numbers are stored as digits only, and the mask follows the kind of document: a
    // company's CNPJ here, a person's CPF in the next check.
    EXPECT_EQ(r.Cedente_NumeroCPFCGC, QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(r.Sacado_NumeroCPFCGC, QStringLiteral("111.444.777-35"));
    EXPECT_EQ(r.AceiteDocumento, QStringLiteral("NAO"));
}

// A value longer than its letters would print a nosso número other than the registered one.
TEST(RegistroBoleto, ValorMaiorQueAMascaraParaAImpressao)
{
    TOtr_CobBanc_TiTulo t = Titulo("341", "1234567");
    // Five letters N cannot hold the seven digits of 1234567. Montar must stop, not cut the
    // number.
    t.SetFormatoNossoNumero(QStringLiteral("NNNNN-M"));
    const QString m = Mensagem([&] { TOtr_BoletoRegistro::Montar(t); });
    // The message has to name the number, the mask and the document, so that the user can find the
    // title among many.
    EXPECT_TRUE(m.contains(QStringLiteral("1234567"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("NNNNN-M"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("NF1520-1"))) << m.toStdString();
}

TEST(RegistroBoleto, EntradasInvalidasParamSemRegistroPelaMetade)
{
    // A row damages one field of a good title and gives a piece of the message expected for it.
    // For the two text values the piece is the field's name, which tells the user what to correct.
    struct {
        const char *Nome;
        std::function<void(TOtr_CobBanc_TiTulo &)> Estragar;
        const char *Trecho;
    } const kRuins[] = {
        {"cpf_curto", [](TOtr_CobBanc_TiTulo &t) { t.Sacado().SetNumeroCPFCGC(QStringLiteral("1234")); },
         "CNPJ/CPF Invalido!"},
        {"banco_sem_classe", [](TOtr_CobBanc_TiTulo &t) { t.Cedente().ContaBancaria().Banco().SetCodigo(QStringLiteral("999")); },
         "Biblioteca não compativel com esse banco!"},
        {"seu_numero_texto", [](TOtr_CobBanc_TiTulo &t) { t.SetSeuNumero(QStringLiteral("PED-1")); }, "SeuNumero"},
        {"dias_baixa_texto", [](TOtr_CobBanc_TiTulo &t) { t.SetDiasParaBaixa(QStringLiteral("trinta")); }, "DiasParaBaixa"},
    };
    for (const auto &c : kRuins) {
        TOtr_CobBanc_TiTuloList l;
        l.Add(Titulo("341", "1"));
        l.Add(Titulo("341", "2"));
        // Only the second title is damaged, so the first could have been turned into a record
        // before the failure.
        c.Estragar(l.GetItem(1));
        std::vector<TRegistroBoleto> r;
        // r is assigned only if Montar returns. A message together with an empty r shows that the
        // good first title was not handed over alone.
        const QString m = Mensagem([&] { r = TOtr_BoletoRegistro::Montar(l); });
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.Trecho))) << c.Nome << ": " << m.toStdString();
        EXPECT_TRUE(r.empty()) << c.Nome;
    }
}

TEST(RegistroBoleto, SoTitulosImprimiveisEmOrdemDeClienteContaVencimento)
{
    TOtr_CobBanc_TiTuloList l;
    // Adds a title with a chosen client, account and due day in March 2027. The nosso número
    // serves as its label in the order check below.
    auto lCom = [&](qint32 cliente, qint32 conta, int dia, const char *nn) {
        TOtr_CobBanc_TiTulo t = Titulo("341", nn, cliente, conta);
        t.SetDataVencimento(EncodeDate(2027, 3, dia));
        l.Add(t);
    };
    // Client decides first, then account, then due date. Title 2 is due on day 5, before 4 and 3,
    // yet follows them because its account is 2; title 1 has client 2 and follows the three of
    // client 1.
    lCom(2, 1, 10, "1");
    lCom(1, 2, 5, "2");
    lCom(1, 1, 20, "3");
    lCom(1, 1, 10, "4");
    TOtr_CobBanc_TiTulo ws = Titulo("341", "5");
    // Title 5 is of the web-service kind and not confirmed, so it must be left out.
    ws.SetTipoGeracao(CobBancTpGer_WebService);
    l.Add(ws);
    ws.SetNossoNumero(QStringLiteral("6"));
    // The same variable now becomes title 6, confirmed and with the bank's own codes, which makes
    // it printable. Client 3 places it last.
    ws.SetWsConfirmado(true);
    ws.SetWsCodBarras(QStringLiteral("34191000000000000000000000000000000000000001"));
    ws.SetWsLinhaDigitavel(QStringLiteral("LINHA DO BANCO"));
    ws.SetClienteID(3);
    l.Add(ws);
    const auto r = TOtr_BoletoRegistro::Montar(l);
    // Six titles went in and five come out; the assertion also guards the reading of r[4] below.
    ASSERT_EQ(r.size(), 5u);
    QStringList lOrdem;
    // The printed form is 109/00000042-digit: mid(4, 8) skips the carteira and the slash and takes
    // the eight digits of the number.
    for (const auto &x : r)
        lOrdem << x.NossoNumero.mid(4, 8);
    EXPECT_EQ(lOrdem.join(u','), QStringLiteral("00000004,00000003,00000002,00000001,00000006"));
    // For a confirmed title the code and the line are passed on as received. The line is plain
    // words here, which no calculation could have produced.
    EXPECT_EQ(r[4].CodigoBarra, QStringLiteral("34191000000000000000000000000000000000000001"));
    EXPECT_EQ(r[4].LinhaDigitavel, QStringLiteral("LINHA DO BANCO"));
}

TEST(RegistroBoleto, TabelaGuardaOsTextosInteiros)
{
    TOtr_CobBanc_TiTulo t = Titulo("341");
    // 400 characters, so that a text field with a small fixed width would show up as a shortened
    // value.
    const QString lPix = QString(400, u'7');
    t.SetQrCodePix(lPix);
    TAbsMemDataSet d;
    // The fields must exist before Gravar fills the rows, and First then moves to the row that is
    // read.
    TOtr_BoletoRegistro::CriarCampos(d);
    TOtr_BoletoRegistro::Gravar(d, TOtr_BoletoRegistro::Montar(t));
    d.First();
    EXPECT_EQ(d.FieldByName(QStringLiteral("QrCodePix"))->AsString(), lPix);
    EXPECT_EQ(d.FieldByName(QStringLiteral("Cedente_BC_Codigo"))->AsString(), QStringLiteral("341"));
    // The amount must stay a number in the table, with its cents, and not arrive as formatted
    // text.
    EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("ValorDocumento"))->AsFloat(), 1234.56);
}

}  // namespace
