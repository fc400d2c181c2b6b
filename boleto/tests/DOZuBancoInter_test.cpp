// Inter: numbers and barcode, the CNAB 400 remittance and its file name, the return read
// from lines filled from a remittance, the refused CNAB 240 and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "TBoletoTeste.h"
#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoInter.h"
#include "boleto/LayoutsCnab.h"

namespace {

using namespace CnabArquivoTeste;

std::unique_ptr<TDOZuBoleto> BoletoInter()
{
    return BoletoDeTeste(cobBancoInter, {"0001", "9", "1234567", "8", "7654321"});
}

// The street's doubled space and the accents matter: the remittance must come out with RUA A and
// SAO PAULO. Under portfolio 110 a number is filled to ten digits, 1 to 0000000001, while the 112
// titles below bring eleven.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const QString &ACarteira = "110")
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(ACarteira);
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(QStringLiteral("D") + ANumero);
    t.SetSeuNumero(QStringLiteral("SEU-") + ANumero);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    t.SetValorDocumento(Currency(15000) / 100);
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("João da Silva"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua  A"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetCidade(QStringLiteral("São Paulo"));
    t.Sacado().SetUF(QStringLiteral("SP"));
    t.Sacado().SetCEP(QStringLiteral("01310-100"));
    return t;
}

struct TRemessa {
    QString Nome;
    QStringList Linhas;
};
// ANumero ends up in the file name and in header columns 111 to 117. The records go to memory and
// GerarRemessaStream returns the name, so both are handed back together.
TRemessa Remessa(TDOZuBoleto &b, int ANumero = 15)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    TRemessa r;
    r.Nome = b.GerarRemessaStream(ANumero, &lBuffer);
    r.Linhas = LinhasConferidas(lBuffer.data(), 400);
    return r;
}

using BoletoTeste::Mensagem;

TEST(BancoInter, NumerosCodigoDeBarrasECampos)
{
    auto b = BoletoInter();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000001"));
    // The 4 agrees with módulo 10 over 0001 110 0000000001, weights 2 and 1 from the right: 2 + 1
    // + 2 + 1 = 6, and 10 - 6 = 4.
    EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t), QStringLiteral("4"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00019/110/0000000001-4"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("00019/001234567"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("0001" "110" "7654321" "0000000001" "4"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagavel em qualquer banco até o vencimento."));

    TDOZuTitulo &t112 = Titulo(*b, QStringLiteral("12345678901"), QStringLiteral("112"));
    // The eleven digits of portfolio 112 already include the last digit, so they fill the place of
    // number and digit: 4 + 3 + 7 + 11 = 25, the same as 4 + 3 + 7 + 10 + 1 for portfolio 110. The
    // printed field splits off that last digit, 1.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t112).mid(19), QStringLiteral("0001" "112" "7654321" "12345678901"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t112), QStringLiteral("00019/112/1234567890-1"));

    TDOZuTitulo &lZero = Titulo(*b, QStringLiteral("0"));
    EXPECT_EQ(Mensagem([&] { b->Banco().MontarCodigoBarras(lZero); }),
              QStringLiteral("Banco INTER Nosso Número não Informado"));
}

TEST(BancoInter400, NomeDoArquivoRegistrosETrailer)
{
    auto b = BoletoInter();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    t1.Sacado().SetEmail(QStringLiteral("joao@example.com"));
    t1.SetValorMoraJuros(1.5);
    t1.SetCodigoMoraJuros(cjValorDia);
    // With the fixed-value flag the 10 is an amount and goes out as 10.00 in cents, not as 10% of
    // 150.00. t2 leaves the flag unset, and its 2 goes to the rate columns as 0200.
    t1.SetMultaValorFixo(true);
    t1.SetPercentualMulta(10);
    t1.Mensagem().SetText(QStringLiteral("linha um\r\nlinha dois"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("12345678901"), QStringLiteral("112"));
    t2.SetValorMoraJuros(1.5);
    t2.SetCodigoMoraJuros(cjTaxaMensal);
    t2.SetPercentualMulta(2);
    t2.SetEspecieDoc(QStringLiteral("NP"));

    const TRemessa r = Remessa(*b, 15);
    // endsWith leaves out whatever folder the name starts with. The remittance number 15 is filled
    // to seven digits.
    EXPECT_TRUE(r.Nome.endsWith(QStringLiteral("CI400_001_0000015.rem"))) << r.Nome.toStdString();
    const QStringList &l = r.Linhas;
    // Header, detail and e-mail record of t1, detail of t2, trailer. t2 has no e-mail, so no type
    // 3 record follows it.
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 77, 94), QStringLiteral("077INTER          "));
    EXPECT_EQ(Trecho(l[0], 111, 117), QStringLiteral("0000015"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 21, 37), QStringLiteral("110" "0001" "0012345678"));
    EXPECT_EQ(Trecho(d, 66, 89), QStringLiteral("1" "0000000001000" "0000" "000000"));
    EXPECT_EQ(Trecho(d, 90, 100), QStringLiteral("00000000014"));
    EXPECT_EQ(Trecho(d, 148, 150), QStringLiteral("01N"));
    // Interest per day is kind 1, with 1.50 in the amount and a zero rate. For t2's monthly rate,
    // kind 2, the same 1.5 moves to the rate as 0150 and the amount is zero.
    EXPECT_EQ(Trecho(d, 160, 177), QStringLiteral("1" "0000000000150" "0000"));
    EXPECT_EQ(Trecho(d, 237, 250), QStringLiteral("JOAO DA SILVA "));
    EXPECT_EQ(Trecho(d, 277, 316).trimmed(), QStringLiteral("RUA A 10 SAO PAULO SP"));
    EXPECT_EQ(Trecho(d, 325, 344), QStringLiteral("LINHA UM LINHA DOIS "));
    EXPECT_EQ(Trecho(l[2], 1, 17), QStringLiteral("3JOAO@EXAMPLE.COM"));
    EXPECT_EQ(Trecho(l[2], 52, 394), QString(343, u' '));
    const QString &d2 = l[3];
    EXPECT_EQ(Trecho(d2, 66, 83), QStringLiteral("2" "0000000000000" "0200"));
    EXPECT_EQ(Trecho(d2, 90, 100), QString(11, u'0')) << "portfolio 112: the bank numbers it";
    EXPECT_EQ(t2.NossoNumero(), QStringLiteral("12345678901")) << "the title keeps the caller's number";
    EXPECT_EQ(Trecho(d2, 148, 149), QStringLiteral("NP"));
    EXPECT_EQ(Trecho(d2, 160, 177), QStringLiteral("2" "0000000000000" "0150"));
    // The 000003 matches the records between header and trailer, e-mail record included, and not
    // the two titles.
    EXPECT_EQ(Trecho(l[4], 1, 7), QStringLiteral("9000003"));
    EXPECT_EQ(Trecho(l[4], 395, 400), QStringLiteral("000005"));
}

TEST(BancoInter400, DiasAposOVencimento)
{
    struct TCaso {
        int Dias;
        const char *Campo;
    } const kCasos[] = {{30, "30"}, {45, "00"}, {60, "60"}, {286, "30"}, {-1, "00"}};
    for (const TCaso &k : kCasos) {
        auto b = BoletoInter();
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
        t.SetDataLimitePagto(t.Vencimento() + k.Dias);
        EXPECT_EQ(Trecho(Remessa(*b).Linhas[1], 140, 141), QString::fromLatin1(k.Campo)) << k.Dias;
    }
}

TEST(BancoInter, Cnab240Recusado)
{
    auto b = BoletoInter();
    b->SetLayoutRemessa(c240);
    Titulo(*b, QStringLiteral("1"));
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(Mensagem([&] { b->GerarRemessaStream(1, &lBuffer); }), QStringLiteral("Não permitido para o layout deste banco."));
    TStringList l;
    // The list is empty, so the refusal cannot depend on what a line contains.
    EXPECT_EQ(Mensagem([&] { b->Banco().LerRetorno240(l); }), QStringLiteral("Não permitido para o layout deste banco."));
}

// The return is built out of the remittance, so the values read back are compared with the titles
// that produced them. Writer and reader are separate boletos, so nothing can be left over from the
// writing side.
TEST(BancoInterRetorno, IdaEVolta)
{
    auto b = BoletoInter();
    Titulo(*b, QStringLiteral("1"));
    Titulo(*b, QStringLiteral("987654")).SetVencimento(EncodeDate(2026, 4, 30));
    const QStringList r = Remessa(*b).Linhas;
    QStringList lRetorno;
    lRetorno << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(47, "EMPRESA TESTE LTDA").Por(77, "077INTER")
                    .Por(95, "261225");
    for (const QString &d : r) {
        if (!d.startsWith(u'1'))
            continue;
        // Remittance columns move to return columns: number 90-99 to 71, without the digit at 100;
        // due date 121-126 to 119; amount 127-139 to both 125 and 160, which is why the received
        // value must equal the document value.
        lRetorno << TLinha(400).Por(1, "1").Por(24, "0001").Por(28, Trecho(d, 28, 37)).Por(38, Trecho(d, 38, 62))
                        .Por(71, Trecho(d, 90, 99)).Por(87, "110").Por(90, "06").Por(92, "020126")
                        .Por(98, Trecho(d, 111, 120)).Por(119, Trecho(d, 121, 126)).Por(125, Trecho(d, 127, 139))
                        .Por(160, Trecho(d, 127, 139)).Por(173, "030126");
    }
    lRetorno << TLinha(400).Por(1, "3ignorado");
    lRetorno << TLinha(400).Por(1, "9");
    auto lLeitor = BoletoInter();
    QBuffer lBuffer;
    // QBuffer::setData has no effect on an open buffer, so it must come before open.
    lBuffer.setData(Arquivo(lRetorno));
    lBuffer.open(QIODevice::ReadOnly);
    lLeitor->LerRetorno(&lBuffer);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TDOZuTitulo &e = *b->ListadeBoletos()[i];
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), e.NossoNumero());
        EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
        EXPECT_EQ(t.Vencimento(), e.Vencimento());
        EXPECT_EQ(t.ValorRecebido(), e.ValorDocumento());
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 3));
    }
    EXPECT_EQ(lLeitor->DataArquivo(), EncodeDate(2025, 12, 26));
}

TEST(BancoInterTabelas, OcorrenciasEMotivos)
{
    auto b = BoletoInter();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(9), toTipoOcorrenciaNenhum);
    EXPECT_EQ(f.CodOcorrenciaToTipo(7), toRetornoBaixaSimples);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum), QStringLiteral("02-Entrada Confirmada"));
    // A partly paid title shares the text of 07 with the plain write-off, so the two directions
    // are not inverses: 07 reads as toRetornoBaixaSimples.
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), QStringLiteral("07-Baixa Simples"));
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao), QStringLiteral("93"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(47), toRemessaCedenteSolicitaDispensaJuros);
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoCancelada, 1156), QStringLiteral("NÃO PROTESTAR"));
    // A four-digit reason that is not in the table is named by its first two digits, 1500 giving
    // 15. A short one is padded, 7 giving 07.
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoCancelada, 1500), QStringLiteral("15 - Outros Motivos"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 7), QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(ConferirLayoutCnab(f.BancoClass().LayoutCnab400().Descricao()), QStringList());
}

}  // namespace
