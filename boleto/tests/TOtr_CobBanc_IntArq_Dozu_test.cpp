// The boleto component's file bridge: the controller writes and reads Inter and Sofisa files
// through it, program titles reach the component as the bank class needs them, and return
// titles come back as program titles.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "Windows1252.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Dozu.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

using CnabArquivoTeste::TLinha;
using CnabArquivoTeste::Trecho;

// The protest days are set to "0" because the bridge refuses a title whose days are not a number,
// as the derived-values test shows. Cedente code 765432 and digit 1 are joined there into the
// agreement 7654321.
TOtr_CobBanc_TiTulo TituloPonte(const char *ABanco, const char *ANossoNumero = "12345678")
{
    TOtr_CobBanc_TiTulo t = TituloTeste(ABanco, ANossoNumero);
    t.Cedente().SetCodigoCedente(QStringLiteral("765432"));
    t.Cedente().SetDigitoCodigoCedente(QStringLiteral("1"));
    t.SetCodigoTransmicao(QStringLiteral("TRANS01"));
    t.SetVariacaoCarteira(QStringLiteral("101"));
    t.SetCarteira(QStringLiteral("110"));
    t.SetDiasParaProtesto(QStringLiteral("0"));
    t.SetLocalPagamento(QStringLiteral("Pagável em qualquer banco"));
    return t;
}

// Asks the factory rather than building the class, so the bank code's registration is tested as
// well. EXPECT is used because ASSERT cannot return from a function that has a result.
std::unique_ptr<TOtr_CobBanc_IntArq_Dozu> Ponte(const char *ACodigo)
{
    auto lInterface = T_InterfaceArquivoFactory::GetInterface(QString::fromLatin1(ACodigo));
    auto *lPonte = dynamic_cast<TOtr_CobBanc_IntArq_Dozu *>(lInterface.get());
    EXPECT_NE(lPonte, nullptr);
    // Ownership passes from the interface pointer to the one returned below; without the release
    // both would delete the same object.
    lInterface.release();
    return std::unique_ptr<TOtr_CobBanc_IntArq_Dozu>(lPonte);
}

QStringList LerArquivo(const QString &ACaminho)
{
    QFile f(ACaminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList l = FromWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    // Each record ends in CRLF, so the split leaves an empty piece after the last one. If the
    // final CRLF were missing, this would drop a real record and the callers' size checks would
    // fail. An empty file gives an empty list.
    l.removeLast();
    return l;
}

// A failed ASSERT here leaves only this helper, not the test that called it. The QFile closes on
// return, which puts the bytes on disk before the controller reads them.
void GravarArquivo(const QString &ACaminho, const QStringList &ALinhas)
{
    QFile f(ACaminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CnabArquivoTeste::Arquivo(ALinhas));
}

TEST(TOtr_CobBanc_IntArq_Dozu, OControladorGravaELeArquivosDoInter)
{
    QTemporaryDir lPasta;
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB400);
    c.SetPasta(lPasta.path());
    c.SetNomeArquivo(QStringLiteral("inter.rem"));
    c.Titulos().Add(TituloPonte("077", "1"));
    c.Titulos().Add(TituloPonte("077", "2"));
    ASSERT_TRUE(c.GerarRemessa());
    // NomeArquivo was set to a bare name, yet is opened here with no folder added, so after
    // GerarRemessa it has to hold the whole path.
    const QStringList r = LerArquivo(c.NomeArquivo());
    // Header, two titles and trailer.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(Trecho(r[0], 77, 94), QStringLiteral("077INTER          "));
    EXPECT_EQ(Trecho(r[0], 111, 117), QStringLiteral("0000042"));
    // Carteira 110, agency 0001, and account 12345 with its digit 6, padded to ten.
    EXPECT_EQ(Trecho(r[1], 21, 37), QStringLiteral("110" "0001" "0000123456"));
    // The due date as ddmmyy, then 150.00 in cents over thirteen digits.
    EXPECT_EQ(Trecho(r[1], 121, 139), QStringLiteral("100325") + QStringLiteral("0000000015000"));

    // The bank's return of those titles.
    QStringList lRetorno;
    lRetorno << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(47, "ZELNAR COMERCIO LTDA").Por(77, "077INTER")
                    .Por(95, "110325");
    // The return is built from what was just written, starting at 1 to skip the header. The two
    // layouts place the same data differently: the number goes from columns 90-99 to 71, the due
    // date from 121 to 119, the amount from 127 to 125. An error in writing those fields therefore
    // shows up in the reading too.
    for (int i = 1; i <= 2; ++i)
        lRetorno << TLinha(400).Por(1, "1").Por(24, "1234").Por(28, "0000123456").Por(38, Trecho(r[i], 38, 62))
                        .Por(71, Trecho(r[i], 90, 99)).Por(87, "110").Por(90, "06").Por(92, "100325")
                        .Por(119, Trecho(r[i], 121, 126)).Por(125, Trecho(r[i], 127, 139))
                        .Por(160, "0000000015000").Por(182, "JOSE DA SILVA").Por(227, "00011144477735");
    lRetorno << TLinha(400).Por(1, "9");
    // A second controller, given only the layout and the file name, so nothing left from the
    // remittance can make the checks below pass.
    TOtr_CobBanc_Controle lLeitura;
    lLeitura.SetLayoutArquivo(CobBancLA_CNAB400);
    lLeitura.SetNomeArquivo(lPasta.filePath(QStringLiteral("inter.ret")));
    GravarArquivo(lLeitura.NomeArquivo(), lRetorno);
    ASSERT_TRUE(lLeitura.LerRetorno());
    ASSERT_EQ(lLeitura.Titulos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TOtr_CobBanc_TiTulo &t = lLeitura.Titulos().GetItem(i);
        // The return has ten columns for the number, so 1 comes back as 0000000001.
        EXPECT_EQ(t.NossoNumero(), QString::number(i + 1).rightJustified(10, u'0'));
        EXPECT_EQ(t.ValorDocumento(), Currency(150));
        EXPECT_EQ(t.CodigoRetorno(), QStringLiteral("06"));
        EXPECT_EQ(t.ValorPago(), Currency(150)) << "no amount paid: the amount received";
        EXPECT_EQ(t.ValorLiquidoACreditar(), Currency(150));
        EXPECT_EQ(t.CodigoBanco(), QStringLiteral("077"));
        EXPECT_EQ(t.Sacado().Nome().trimmed(), QStringLiteral("JOSE DA SILVA"));
        EXPECT_TRUE(t.MotivoRejeicaoComando().isEmpty());
    }
}

TEST(TOtr_CobBanc_IntArq_Dozu, OControladorGravaELeArquivosDoSofisa)
{
    QTemporaryDir lPasta;
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB400);
    c.SetPasta(lPasta.path());
    c.SetNomeArquivo(QStringLiteral("sofisa.rem"));
    c.Titulos().Add(TituloPonte("637", "77"));
    ASSERT_TRUE(c.GerarRemessa());
    const QStringList r = LerArquivo(c.NomeArquivo());
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(Trecho(r[0], 77, 94), QStringLiteral("637BANCO SOFISA SA"));
    EXPECT_EQ(Trecho(r[1], 74, 85), QStringLiteral("000000000077"));

    QStringList lRetorno;
    lRetorno << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(47, "ZELNAR COMERCIO LTDA").Por(77, "637")
                    .Por(95, "110325");
    // The record opens with type 1, then 02 and the fourteen digits of the CNPJ checked at the end
    // of the test. The remittance writes the number in twelve columns, 74 to 85; the return takes
    // eleven of them, and reading gives twelve digits again. 1442 in column 378 holds two reason
    // codes, of which 14 is kept.
    lRetorno << TLinha(400).Por(1, "10212345678000195").Por(38, Trecho(r[1], 38, 62)).Por(63, Trecho(r[1], 75, 85))
                    .Por(108, "4").Por(109, "03").Por(111, "110325").Por(147, Trecho(r[1], 121, 126))
                    .Por(153, Trecho(r[1], 127, 139)).Por(169, "12345").Por(378, "1442");
    lRetorno << TLinha(400).Por(1, "9");
    TOtr_CobBanc_Controle lLeitura;
    lLeitura.SetLayoutArquivo(CobBancLA_CNAB400);
    lLeitura.SetNomeArquivo(lPasta.filePath(QStringLiteral("sofisa.ret")));
    GravarArquivo(lLeitura.NomeArquivo(), lRetorno);
    ASSERT_TRUE(lLeitura.LerRetorno());
    ASSERT_EQ(lLeitura.Titulos().Count(), 1);
    const TOtr_CobBanc_TiTulo &t = lLeitura.Titulos().GetItem(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000000077"));
    EXPECT_EQ(t.ValorDocumento(), Currency(150));
    EXPECT_EQ(t.CodigoBanco(), QStringLiteral("637")) << "the interface's code, so the title matches its instalment";
    EXPECT_EQ(t.CodigoRetorno(), QStringLiteral("03"));
    EXPECT_EQ(t.MotivoRejeicaoComando(), QStringLiteral("14")) << "only the first reason";
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), QStringLiteral("14 Registro em duplicidade"));
    // Punctuation is stripped so that the check does not depend on how the document number is
    // formatted.
    EXPECT_EQ(QString(t.Cedente().NumeroCPFCGC()).remove(QRegularExpression(QStringLiteral("\\D"))),
              QStringLiteral("12345678000195"));
}

TEST(TOtr_CobBanc_IntArq_Dozu, TituloChegaAoComponenteComOsValoresDerivados)
{
    // FormaCadastramento is compared as exact text: "1" gives a registered carteira, while "01", "
    // 1" and an empty string give the simple one. Zero or empty days mean no discharge date.
    struct TCaso {
        const char *DiasParaBaixa, *FormaCadastramento;
        int Dias;
        TDOZuTipoCarteira Carteira;
    } const kCasos[] = {
        {"10", "1", 10, tctRegistrada}, {"0", "01", 0, tctSimples}, {"", " 1", 0, tctSimples}, {"30", "", 30, tctSimples},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.DiasParaBaixa);
        // A new bridge for each row, so that entry 0 of the component's list is this row's title.
        auto p = Ponte("077");
        TOtr_CobBanc_TiTulo t = TituloPonte("077");
        t.SetDiasParaBaixa(QString::fromLatin1(k.DiasParaBaixa));
        t.SetFormaCadastramento(QString::fromLatin1(k.FormaCadastramento));
        t.SetPercentualMulta(Currency(25) / 10);
        t.SetTipoOcorrencia(14);
        // Called for its side effect: working out the digit loads the title into the component,
        // whose fields are then read. Settings made after this call would not be seen in them.
        p->CalcularDigitoNossoNumero(t);
        const TDOZuTitulo &c = *p->DozuBoleto().ListadeBoletos()[0];
        // With ten days, 10 March becomes 20 March, and the same date serves as discharge date and
        // payment limit; with zero days both are 0.
        const TDateTime lEsperada = k.Dias ? t.DataVencimento() + k.Dias : 0;
        EXPECT_EQ(c.DataBaixa(), lEsperada);
        EXPECT_EQ(c.DataLimitePagto(), lEsperada);
        EXPECT_EQ(p->DozuBoleto().Cedente().TipoCarteira(), k.Carteira);
        EXPECT_EQ(c.DataMulta(), t.DataVencimento() + 1);
        EXPECT_EQ(c.OcorrenciaOriginal().Tipo(), toRemessaNegativacaoSemProtesto);
        EXPECT_EQ(c.EspecieDoc(), QStringLiteral("DM"));
        EXPECT_EQ(p->DozuBoleto().Cedente().Convenio(), QStringLiteral("7654321")) << "no additional code";
    }
    auto p = Ponte("077");
    TOtr_CobBanc_TiTulo t = TituloPonte("077", "1");
    EXPECT_EQ(p->GetNossoNumeroFormatado(t), QStringLiteral("12345/000012345"));
    // The expected digit comes from the bridge itself, so this checks how the parts are joined and
    // the padding to ten, not the value of the digit.
    EXPECT_EQ(p->CalcularNossoNumeroCompleto(t), QStringLiteral("12345/110/0000000001-") + p->CalcularDigitoNossoNumero(t));
    EXPECT_EQ(p->GetCodigoBarra(t).size(), 44);
    EXPECT_EQ(p->GetLimiteNossoNumero(), 10);
    // An empty string is not read as zero days: even asking for the barcode loads the whole title
    // and fails.
    t.SetDiasParaProtesto(QString());
    EXPECT_THROW(p->GetCodigoBarra(t), Exception) << "protest days must be a number";
}

TEST(TOtr_CobBanc_IntArq_Dozu, RemessaConfereOBancoDeCadaTitulo)
{
    auto p = Ponte("077");
    TOtr_CobBanc_Controle c;
    // The line put in beforehand shows whether a refused remittance touches the caller's list.
    QStringList lRemessa{QStringLiteral("antes")};
    try {
        p->GerarRemessa(c, lRemessa);
        // try and catch are used because the message matters as well as the type. FAIL returns
        // from the test and does not throw, so it is not caught here.
        FAIL();
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Não há títulos para gerar remessa"));
    }
    c.Titulos().Add(TituloPonte("077", "1"));
    // The first title is valid, so the list stays untouched only if the banks of all titles are
    // checked before a record is written.
    c.Titulos().Add(TituloPonte("341", "2"));
    try {
        p->GerarRemessa(c, lRemessa);
        FAIL() << "the second title is of another bank";
    } catch (const Exception &E) {
        // The bank's name is taken from the component's own table, so the expected text follows
        // that table.
        EXPECT_EQ(E.Message(), QStringLiteral("O título (Nosso Número: 2) não pertence ao banco 077 (%1)")
                                   .arg(TBancoFunctions::getNomeBanco(TBanc_Inter)));
    }
    EXPECT_EQ(lRemessa, QStringList{QStringLiteral("antes")});
}

TEST(TOtr_CobBanc_IntArq_Dozu, TabelasDeCodigos)
{
    auto p = Ponte("077");
    EXPECT_EQ(p->GetRetorno(6), TCNAB_RT_LIQUIDACAO);
    EXPECT_EQ(p->GetRetorno(9), TCNAB_RT_OUTROS);
    EXPECT_EQ(p->GetDescricaoRetorno(6), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(p->GetDescricaoOcorrencia(1, 2), QStringLiteral("CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"));
    QStringList lRemessas;
    // Each entry becomes code:description number, and one joined string fixes the pairs, their
    // count and their order at once. Banco is a number here, 77 without the leading zero.
    for (const TCNAB_Remessa &r : p->GetRemessasBanco()) {
        EXPECT_EQ(r.Banco, 77);
        lRemessas << r.Codigo + u':' + QString::number(r.Descricao);
    }
    EXPECT_EQ(lRemessas.join(u' '), QStringLiteral("0:255 2:2 4:3 5:4 6:5 9:6 10:9 18:8"));
}

}  // namespace
