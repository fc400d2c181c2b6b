// Banco Sofisa under its own number: the digit over agency, portfolio and number, barcode and
// printed fields, the detail rows it changes on the Santander-based Sofisa layout, the return
// read with its widths, and the tables it shares with that layout.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "boleto/LayoutsCnab.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoSofisa.h"

namespace {

using namespace CnabArquivoTeste;

// Builds the boleto field by field. The type is a parameter so that the last return test can start
// from another bank and see the reader change it.
std::unique_ptr<TDOZuBoleto> BoletoSofisa(TDOZuTipoCobranca ATipo = cobBancoSofisa)
{
    auto b = std::make_unique<TDOZuBoleto>();
    // A fixed clock makes the output repeatable; the header check expects its date as 251225.
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(ATipo);
    b->SetLayoutRemessa(c400);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("0001"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("123456"));
    c.SetContaDigito(QStringLiteral("7"));
    c.SetCodigoCedente(QStringLiteral("445566"));
    c.SetCodigoTransmissao(QStringLiteral("TRANSM01"));
    // These seven digits go into the free field of the barcode, between portfolio and number.
    c.SetOperacao(QStringLiteral("1234567"));
    return b;
}

// Portfolio and number are parameters because the check digit depends on both. Tests change the
// returned title further, and the changes count since it is the one held in the list of b.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ACarteira, const QString &ANumero)
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(ACarteira);
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(QStringLiteral("DOC-1"));
    t.SetSeuNumero(QStringLiteral("SEU-1"));
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    t.SetValorDocumento(Currency(15075) / 100);
    // The kind AS leaves as code 08 at column 148 of the detail.
    t.SetEspecieDoc(QStringLiteral("AS"));
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("Maria da Silva"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    // The leading blank is deliberate input: the address in the detail must start at RUA, with no
    // blank before it.
    t.Sacado().SetLogradouro(QStringLiteral(" Rua A"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetCEP(QStringLiteral("01310-100"));
    t.Sacado().SetCidade(QStringLiteral("Sao Paulo"));
    t.Sacado().SetUF(QStringLiteral("SP"));
    return t;
}

// Weights 2 and 1 from the right over 0001 121 0000000001: 1*2 + 1*2 + 2*1 + 1*2 + 1*1 = 9,
// digit 1; portfolio 110 sums 6, digit 4.
TEST(BancoSofisa, DigitoCodigoDeBarrasECamposImpressos)
{
    auto b = BoletoSofisa();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("121"), QStringLiteral("1"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000001"));
    EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t), QStringLiteral("1"));
    // Changing the portfolio alone must change the digit, as it is computed on each call. It is
    // set back to 121 before the barcode is built.
    t.SetCarteira(QStringLiteral("110"));
    EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t), QStringLiteral("4"));
    t.SetCarteira(QStringLiteral("121"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lBarras.size(), 44);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("6379"));
    // The 25 digits of the free field: agency without its digit, portfolio, operation, number and
    // check digit (4 + 3 + 7 + 10 + 1).
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("0001" "121" "1234567" "0000000001" "1"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00015/121/0000000001-1"));
    // Portfolio 1 is printed as 121, and the digit follows the printed value: over 001 the sum
    // would be 2 + 2 + 1 = 5 and the digit 5, not 1.
    t.SetCarteira(QStringLiteral("1"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00015/121/0000000001-1"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("001")) << "the title keeps its portfolio";
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("00015/445566"));
}

TEST(BancoSofisa, DetalheComAsLinhasProprias)
{
    auto b = BoletoSofisa();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("121"), QStringLiteral("1"));
    t.SetInstrucao1(QStringLiteral("01"));
    t.SetInstrucao2(QStringLiteral("02"));
    // Five days after the due date give the 05 at column 392. The protest date does not replace
    // the two instructions, which go out as 0102.
    t.SetDataProtesto(t.Vencimento() + 5);
    t.Mensagem().SetText(QStringLiteral("uma linha"));
    QStringList l = RemessaDoComponente(*b, 400);
    ASSERT_EQ(l.size(), 4) << "header, detail, message, trailer";
    EXPECT_EQ(Trecho(l[0], 77, 100), QStringLiteral("637BANCO SOFISA SA251225"));
    const QString &d = l[1];
    // Ten digits of number and the check digit, then blanks up to 89. The Santander-based layout
    // puts zeros and a twelve-digit number in this area.
    EXPECT_EQ(Trecho(d, 63, 89), QStringLiteral("0000000001" "1") + QString(16, u' '));
    // Column 108 is 6 for portfolio 121, followed by occurrence 01. The document keeps its hyphen
    // here.
    EXPECT_EQ(Trecho(d, 108, 120), QStringLiteral("601DOC-1     "));
    EXPECT_EQ(Trecho(d, 140, 160), QStringLiteral("63700000" "08N201225" "0102")) << "instructions as held";
    EXPECT_EQ(Trecho(d, 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Trecho(d, 275, 285), QStringLiteral("RUA A 10   "));
    EXPECT_EQ(Trecho(d, 392, 400), QStringLiteral("050000002"));
    EXPECT_EQ(Trecho(l[2], 1, 12) + Trecho(l[2], 395, 400), QStringLiteral("20UMA LINHA " "000003"));

    // The same title under portfolio 109 must give 1 at column 108 instead of 6. The remittance is
    // generated a second time from the same boleto.
    t.SetCarteira(QStringLiteral("109"));
    EXPECT_EQ(Trecho(RemessaDoComponente(*b, 400)[1], 108, 108), QStringLiteral("1"));
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(MensagemDaExcecao([&] { b->Banco().BancoClass().GerarRegistroHeader240(1); }),
              QStringLiteral("Não permitido para o layout deste banco."));
}

// Builds a return of header, one detail and trailer. The parameters are what the tests vary: the
// bank in the header, the inscription type and the occurrence. The eleven digits at 63 are a
// ten-digit number and its digit, and the reasons at 378 are 03, ZZ and then 00, which ends them.
QStringList Retorno(const char *ABanco, const char *ATipo, const char *AOcorrencia)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(47, "EMPRESA DO ARQUIVO").Por(77, ABanco).Por(95, "150126")
             .Por(109, "00042");
    l << TLinha(400).Por(1, "1").Por(2, ATipo).Por(4, "11222333000181").Por(38, "  SEU-1  ").Por(63, "00000000012")
             .Por(95, "CORRESP000013").Por(108, "6").Por(109, AOcorrencia).Por(111, "150126").Por(147, "100126")
             .Por(153, "0000000015075").Por(169, "00015").Por(378, "03ZZ0000");
    l << TLinha(400).Por(1, "9");
    return l;
}

TEST(BancoSofisa, RetornoComAsLargurasDoBanco)
{
    auto b = BoletoSofisa();
    LerRetornoDoComponente(*b, Retorno("637", "01", "03"));
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *b->ListadeBoletos()[0];
    // By default the eleventh digit is taken as the check digit and left out, so 00000000012 gives
    // 0000000001.
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000001"));
    EXPECT_EQ(t.SeuNumero(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.NossoNumeroCorrespondente(), QStringLiteral("CORRESP000013"));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRemessaRejeitada);
    ASSERT_EQ(t.DescricaoMotivoRejeicaoComando().Count(), 2);
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0),
              QStringLiteral("03 CEP inválido - Não temos cobrador - Cobrador não Localizado"));
    // An unknown reason such as ZZ still takes its place in the list, with a generic text and
    // without its code.
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(1), QStringLiteral("Código de motivo não reconhecido!"));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica) << "type 01 is a company";
    // The name comes from the file although this test does not set LeCedenteRetorno.
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("EMPRESA DO ARQUIVO"));
    EXPECT_EQ(b->NumeroArquivo(), 42);

    // With the full number asked for, all eleven digits are kept and the maximum length of the
    // bank grows to 11. The title at index 0 now comes from the second file, so a read does not
    // append to the earlier titles.
    b->SetLerNossoNumeroCompleto(true);
    LerRetornoDoComponente(*b, Retorno("637", "02", "00"));
    EXPECT_EQ(b->ListadeBoletos()[0]->NossoNumero(), QStringLiteral("00000000012"));
    // Occurrence 00 maps to no occurrence, which differs from an unknown code such as 77.
    EXPECT_EQ(b->ListadeBoletos()[0]->OcorrenciaOriginal().Tipo(), toTipoOcorrenciaNenhum);
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 11);

    // Calls the reader of the bank directly, with its own list of lines, so that a header with 033
    // reaches this class and is refused by it.
    TStringList l;
    for (const QString &x : Retorno("033", "02", "06"))
        l.Add(x);
    EXPECT_TRUE(MensagemDaExcecao([&] { b->Banco().LerRetorno400(l); }).endsWith(QStringLiteral("não é um arquivo de retorno do Banco Sofisa")));
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(MensagemDaExcecao([&] { b->Banco().CodOcorrenciaToTipo(2); }), QStringLiteral("Código de ocorrência não implementado para c240!"));
}

// The component chooses this class for a 637 return whose first detail is on portfolio 121.
TEST(BancoSofisa, EscolhidoPeloLeitorPelaCarteira121)
{
    auto b = BoletoSofisa(cobBradesco);
    b->SetLeCedenteRetorno(true);
    QStringList l = Retorno("637", "02", "06");
    // The replace counts from zero, so 82 is column 83 of the detail, where the portfolio is read.
    // Retorno does not fill these columns.
    l[1].replace(82, 3, QStringLiteral("121"));
    LerRetornoDoComponente(*b, l);
    EXPECT_EQ(b->Banco().TipoCobranca(), cobBancoSofisa);
    EXPECT_EQ(b->ListadeBoletos().Count(), 1);
}

TEST(BancoSofisa, Tabelas)
{
    auto b = BoletoSofisa();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(1), toRetornoEntradaConfirmadaNaCip);
    EXPECT_EQ(f.CodOcorrenciaToTipo(40), toRetornoDebitoTarifas);
    EXPECT_EQ(f.CodOcorrenciaToTipo(77), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRemessaRejeitada), QStringLiteral("Entrada Rejeitada"));
    // This text has a plain hyphen where the Santander-based class has a dash; the two are
    // compared exactly.
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoDebitoTarifas), QStringLiteral("Débito de Tarifas/Custas - Correspondentes"));
    // A type without a code raises an exception; there is no default code to fall back on.
    EXPECT_EQ(MensagemDaExcecao([&] { f.TipoOcorrenciaToCod(toRetornoTituloEmSer); }),
              QStringLiteral("Código de tipo de ocorrência identerminado!"));
    const TDOZuBancoClass &k = f.BancoClass();
    // Covers each layout the class lists, so one added there is checked without a change here. An
    // empty list means that the check found nothing to report.
    for (const TLayoutCnabBoleto *l : k.LayoutsDoBanco())
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

}  // namespace
