// BS2: the digit by layout version, the free field, the file names, the CNAB 400 remittance by
// layout version with portfolio 41's record, the return and the way back; CNAB 240 refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoBS2.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Version 0 leaves the bank's own default in place; any other value is set explicitly. The code
// 556677 differs from the account so that the checks can tell which of the two was written.
std::unique_ptr<TDOZuBoleto> BoletoBS2(int AVersao = 0)
{
    auto b = Boleto(cobBS2, c400);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("0001"));
    c.SetConta(QStringLiteral("12345678"));
    c.SetCodigoCedente(QStringLiteral("556677"));
    if (AVersao)
        b->Banco().SetLayoutVersaoArquivo(AVersao);
    return b;
}

// Weights 2 to 9 over the number alone: ...01 sums 2, r 2, 9; ...06 sums 12, r 1; ...14 sums
// 8 + 3 = 11, r 0; remainders 0 and 1 give "1" before version 6 and "0" from it.
TEST(BancoBS2, DigitoPorVersaoECampos)
{
    // Number 1 gives 9 in both versions, since its remainder 2 leads to 11 - 2. Numbers 6 and 14
    // appear once per version because remainders 1 and 0 are the ones whose digit depends on it.
    struct TCaso {
        const char *Numero;
        int Versao;
        const char *Digito;
    } const kCasos[] = {
        {"1", 1, "9"}, {"6", 1, "1"}, {"14", 1, "1"}, {"6", 6, "0"}, {"14", 6, "0"}, {"1", 6, "9"},
    };
    for (const TCaso &k : kCasos) {
        auto b = BoletoBS2(k.Versao);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("01"));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero << '/' << k.Versao;
    }
    auto b = BoletoBS2();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"), QStringLiteral("01"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00000000019"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001/556677"));
    // Skips the 19 characters of bank, currency, general digit, factor and value. The 25 that
    // follow hold the agency's 001, the code padded to ten, the number with its digit, and 8.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("001" "0000556677" "00000000019" "8"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagável em qualquer banco, mesmo após vencimento"));
}

TEST(BancoBS2, Tabelas)
{
    auto b = BoletoBS2();
    TDOZuBanco &l = b->Banco();
    EXPECT_EQ(l.CodOcorrenciaToTipo(9), toRetornoBaixaManualConfirmada);
    // An unknown occurrence gives the "none" type here, unlike banks that answer with "other
    // occurrences".
    EXPECT_EQ(l.CodOcorrenciaToTipo(4), toTipoOcorrenciaNenhum);
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), QStringLiteral("07-Baixa Simples"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoBaixaManualConfirmada), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao), QStringLiteral("93"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QString());
    // Remittance codes have a table of their own, apart from the return codes asked above.
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(47), toRemessaCedenteSolicitaDispensaJuros);
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitadaCarne, 3),
              QStringLiteral("AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 4), QStringLiteral("04 - Outros Motivos"));
    struct TEspecie {
        const char *Especie, *Codigo;
    } const kEspecies[] = {{"dm", "0"}, {"DS", "6"}, {"NP", "9"}};
    for (const TEspecie &e : kEspecies)
        EXPECT_EQ(TDOZuBancoBS2::EspecieDocToCod(QString::fromLatin1(e.Especie)).toStdString(), e.Codigo);
    EXPECT_EQ(TDOZuBancoBS2::CodToEspecieDoc(u'5'), QStringLiteral("OUT"));
    // An unknown species code falls back to DM instead of raising an error, and EspecieDocToCod
    // accepts lower case as well.
    EXPECT_EQ(TDOZuBancoBS2::CodToEspecieDoc(u'X'), QStringLiteral("DM"));
}

// The name holds the date and a two-digit counter starting at 00, taken from the files in the
// folder.
TEST(BancoBS2400, NomeDoArquivo)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    for (const char *lNome : {"BS2_REM_25122025_00.rem", "BS2_REM_25122025_01.rem"}) {
        QFile f(lPasta.filePath(QString::fromLatin1(lNome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto b = BoletoBS2();
    b->SetDirArqRemessa(lPasta.path());
    // Calculating a name does not reserve it: the same 02 comes back here and in the next
    // remittance. Once GerarRemessa has written the file, the following call moves on to 03.
    EXPECT_EQ(QFileInfo(b->Banco().BancoClass().CalcularNomeArquivoRemessa()).fileName(), QStringLiteral("BS2_REM_25122025_02.rem"));
    Titulo(*b, QStringLiteral("1"), QStringLiteral("01"));
    EXPECT_EQ(QFileInfo(b->GerarRemessa(1)).fileName(), QStringLiteral("BS2_REM_25122025_02.rem"));
    EXPECT_EQ(QFileInfo(b->GerarRemessa(2)).fileName(), QStringLiteral("BS2_REM_25122025_03.rem")) << "a written name is taken";
    // Header, detail and trailer of 400 columns exceed 800 bytes, so the size shows that the file
    // has its content.
    EXPECT_GT(QFileInfo(lPasta.filePath(QStringLiteral("BS2_REM_25122025_03.rem"))).size(), 800);
    EXPECT_EQ(QDir(lPasta.path()).entryList(QDir::Files).size(), 4);
    // Takes the rest up to 99. With the two digits used up the call raises an error that names the
    // folder.
    for (int n = 4; n <= 99; ++n) {
        QFile f(lPasta.filePath(QStringLiteral("BS2_REM_25122025_%1.rem").arg(n, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(Mensagem([&] { b->Banco().BancoClass().CalcularNomeArquivoRemessa(); }).contains(lPasta.path()));
    b->SetNomeArqRemessa(QStringLiteral("proprio.rem"));
    EXPECT_EQ(QFileInfo(b->Banco().BancoClass().CalcularNomeArquivoRemessa()).fileName(), QStringLiteral("proprio.rem"));
}

// Title one, of portfolio 41, needs an extra record; title two has a fixed fine, another species,
// a guarantor and a write-off order. Together they cover the optional columns in one file of
// version 1.
TEST(BancoBS2400, Remessa)
{
    auto b = BoletoBS2();
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("1"), QStringLiteral("41"));
    a.SetPercentualMulta(2);
    a.SetDataLimitePagto(EncodeDate(2026, 2, 9));
    // This date does not reach the record: with no discount amount set, zeros are written instead
    // of 05012026.
    a.SetDataDesconto(EncodeDate(2026, 1, 5));
    a.Sacado().SetNomeSacado(QStringLiteral("José Ação"));
    a.Sacado().SetEmail(QStringLiteral("jose@exemplo.com"));
    auto lNota = std::make_unique<TDOZuDadosNFe>();
    lNota->SetChaveNFe(QString(44, u'4'));
    // The list takes ownership of the invoice data, so lNota is empty from here on and must not be
    // used.
    a.ListaDadosNFe().Add(std::move(lNota));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("6"), QStringLiteral("01"));
    t2.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
    t2.SetMultaValorFixo(true);
    // With the fixed-value flag on, 3 means an amount of 3.00 and not a percentage. The record
    // shows code 1 and 000000000300 with a zero percentage, while the first title's 2% gives code
    // 2, a zero amount and 0200.
    t2.SetPercentualMulta(3);
    t2.SetEspecieDoc(QStringLiteral("DS"));
    t2.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t2.Sacado().SacadoAvalista().SetPessoa(pFisica);
    const QStringList l = LinhasConferidas(Bytes(*b, 42), 400);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("11222333000181") + QString(6, u' ') +
                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("218BS2            25122025") +
                        QString(17, u'0') + QStringLiteral("000") + QString(164, u' ') + QStringLiteral("001") + QString(100, u' ') +
                        QStringLiteral("00042" "000001"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 111), QStringLiteral("1") + QString(10, u'0') + QString(5, u' ') + QStringLiteral("0") + QString(14, u'0') +
                                     QString(3, u' ') + QStringLiteral("SEU-1").leftJustified(25) + QStringLiteral("00000000019" "0000556677") +
                                     QString(10, u' ') + QStringLiteral("2" "000000000000" "0200" "41" "01"));
    EXPECT_EQ(Trecho(d, 112, 218), QStringLiteral("D1").leftJustified(10) + QStringLiteral("10012026" "0000000015075") + QString(5, u' ') +
                                       QStringLiteral("0" "0" "N" "20122025") + QStringLiteral("  " "0") + QString(12, u'0') +
                                       QStringLiteral("00000000") + QString(13, u'0') + QStringLiteral("00000000200" "09022026" "00000"))
        << "version 1: no issuer flag, the fine percentage and the payment limit";
    // Texts go out in upper case and without accents, José Ação becoming JOSE ACAO. The CPF is
    // padded with zeros to fourteen digits behind the person type 01.
    EXPECT_EQ(Trecho(d, 219, 400), QStringLiteral("01" "00012345678909") + QStringLiteral("JOSE ACAO").leftJustified(40) +
                                       QStringLiteral("RUA A").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) +
                                       QStringLiteral("01310100") + QStringLiteral("SAO PAULO").leftJustified(15) + QStringLiteral("SP") +
                                       QStringLiteral("JOSE ACAO").leftJustified(40) + QStringLiteral("000" "000002"));
    // The type 2 record carries the payer's e-mail in 120 columns and the invoice key at 351 to
    // 394.
    EXPECT_EQ(l[2], QStringLiteral("2") + QStringLiteral("JOSE@EXEMPLO.COM").leftJustified(120) + QString(229, u' ') + QString(44, u'4') +
                        QStringLiteral("000003"));
    const QString &d2 = l[3];
    // The guarantor's type and document stand here; the first title, which has none, holds zeros
    // in the same columns.
    EXPECT_EQ(Trecho(d2, 17, 31), QStringLiteral("1" "00012345678909"));
    EXPECT_EQ(Trecho(d2, 91, 111), QStringLiteral("1" "000000000300" "0000" "01" "09"));
    EXPECT_EQ(Trecho(d2, 149, 149), QStringLiteral("6"));
    EXPECT_EQ(l[4], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000005"));
    // Compares the whole file, byte by byte, with a stored reference, which also catches changes
    // in columns not checked above. It relies on the fixed clock of the test boleto and on the
    // same sequence number 42.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("218-bs2-cnab400.rem"), Bytes(*b, 42));

    auto v2 = BoletoBS2(2);
    TDOZuTitulo &c = Titulo(*v2, QStringLiteral("1"), QStringLiteral("01"));
    c.SetValorAbatimento(Currency(7));
    const QStringList l2 = Remessa(*v2, 400);
    ASSERT_EQ(l2.size(), 3);
    EXPECT_EQ(Trecho(l2[1], 148, 148), QStringLiteral("N")) << "the client prints";
    // From 195 on the columns depend on the version: version 2 writes eleven blanks and the rebate
    // of 7.00 as 0000000000700, where version 1 writes the fine percentage and the payment limit.
    EXPECT_EQ(Trecho(l2[1], 195, 218), QString(11, u' ') + QStringLiteral("0000000000700"));
    v2->Cedente().SetResponEmissao(tbBancoEmite);
    // The flag follows who issues the boleto and is worked out at each writing: the same title
    // goes from N to M once the bank issues it.
    EXPECT_EQ(Trecho(Remessa(*v2, 400).at(1), 148, 148), QStringLiteral("M"));
    v2->SetLayoutRemessa(c240);
    EXPECT_EQ(Mensagem([&] { Bytes(*v2); }), QStringLiteral("Não permitido para o layout deste banco."));
}

// Puts the details between a header and a trailer. The bank code is a parameter so that a file of
// another bank can be built; the header's date has eight digits, as in the remittance.
QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "218")
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(77, ABanco).Por(95, "26122025").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// One detail with the return's own columns: the due date is at 146 and the value at 154, against
// 122 and 130 in the remittance. The amount received, 151.85, differs from the face value of
// 150.75 so that the two cannot be mistaken for each other.
QString Detalhe400(const char *AOcorrencia, const char *ANumero = "00000000019")
{
    return TLinha(400).Por(1, "1").Por(60, ANumero).Por(81, "16012026").Por(108, "01").Por(110, AOcorrencia)
        .Por(112, "12122025").Por(120, "DOC-1").Por(146, "10012026").Por(154, "0000000015075").Por(175, "1")
        .Por(253, "0000000015185");
}

TEST(BancoBS2400, Retorno)
{
    auto b = BoletoBS2();
    b->Cedente().SetCodigoCedente(QStringLiteral("OUTRO"));
    LerRetorno(*b, Retorno400({Detalhe400("06"), Detalhe400("04")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2) << "the beneficiary is not checked";
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000019"));
    EXPECT_EQ(t.SeuNumero(), QStringLiteral("DOC-1"));
    // The single DOC-1 at column 120 fills both the reference and the document number.
    EXPECT_EQ(t.NumeroDocumento(), QStringLiteral("DOC-1"));
    // The return has its own species codes: the 1 at column 175 is read as DS, which the
    // remittance writes as 6.
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DS"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 16));
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    // An occurrence missing from the table still adds its title to the list, with the "none" type,
    // so callers must expect it.
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->OcorrenciaOriginal().Tipo(), toTipoOcorrenciaNenhum);
    TStringList lLinhas;
    for (const QString &s : Retorno400({}, "033"))
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }),
              QStringLiteral("retorno.retnão é um arquivo de retorno do Banco Bs2"));
    TStringList l240;
    l240.Add(QString(240, u'0'));
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno240(l240); }), QStringLiteral("Não permitido para o layout deste banco."));
}

// Writes three titles, moves their columns into return details and compares what a second boleto
// reads.
TEST(BancoBS2400, IdaEVolta)
{
    auto b = BoletoBS2();
    for (int i = 0; i < 3; ++i) {
        // The loop gives numbers 5, 42 and 79, due dates 0, 11 and 22 days later, and values
        // 12.34, 999.99 and 1987.64. Because the three differ, a mix-up in the order of the
        // records would be noticed.
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("01"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    // From each type 1 record, Levar takes column ranges to new places: portfolio 108-109 to 108,
    // due date 122-129 to 146, value 130-142 to 154. The nosso número is not carried over and
    // keeps the template's value, so the comparison below leaves it out.
    QStringList lDetalhes;
    for (const QString &r : Remessa(*b, 400))
        if (r.startsWith(u'1'))
            lDetalhes << BancoComponenteTeste::Levar(r, Detalhe400("06"), {{108, 109, 108}, {122, 129, 146}, {130, 142, 154}});
    auto lLeitor = BoletoBS2();
    LerRetorno(*lLeitor, Retorno400(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        EXPECT_EQ(lVolta.Vencimento(), lIda.Vencimento());
        EXPECT_EQ(lVolta.ValorDocumento(), lIda.ValorDocumento());
        EXPECT_EQ(lVolta.Carteira(), lIda.Carteira());
    }
}

}  // namespace
