// Banco Mercantil: the composed number and its digit, barcode and boleto fields, the CNAB 400
// records, a CNAB 400 return through the base reader, and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "boleto/LayoutsCnab.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoMercantil.h"

namespace {

using namespace CnabArquivoTeste;

// Builds the component the tests share and hands ownership to the caller, so references to its
// assignor, bank or titles last no longer than the returned pointer. The expected strings below
// are worked out from these values: changing the agency 1234 or the assignor code 987654321 means
// recomputing them.
std::unique_ptr<TDOZuBoleto> BoletoMercantil(TDOZuLayoutRemessa ALayout = c400)
{
    auto b = std::make_unique<TDOZuBoleto>();
    // A fixed clock makes the generated date predictable: the remittance header must end its
    // positions 77 to 100 with 251225.
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(cobBancoMercantil);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("567890"));
    c.SetContaDigito(QStringLiteral("1"));
    c.SetCodigoCedente(QStringLiteral("987654321"));
    return b;
}

// Adds a title to the component's own list and returns a reference into it. Callers change single
// fields afterwards, before generating anything. The number is passed unpadded on purpose, so that
// the tests see it filled to six digits.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero)
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("12"));
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(QStringLiteral("D1"));
    t.SetSeuNumero(QStringLiteral("77"));
    t.SetVencimento(EncodeDate(2024, 1, 31));
    t.SetDataDocumento(EncodeDate(2024, 1, 2));
    // Dividing a whole number of cents gives 150.75 without passing through a binary fraction.
    t.SetValorDocumento(Currency(15075) / 100);
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("Maria da Silva"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    // The trailing space is deliberate: the remittance must still show a single space in "RUA A
    // 10".
    t.Sacado().SetLogradouro(QStringLiteral("Rua A "));
    t.Sacado().SetNumero(QStringLiteral("10"));
    // Only five digits, so that the record has to complete the postal code to 01310000.
    t.Sacado().SetCEP(QStringLiteral("01310"));
    t.Sacado().SetCidade(QStringLiteral("Sao Paulo"));
    t.Sacado().SetUF(QStringLiteral("SP"));
    return t;
}

// The cast is unchecked, so it holds only for a component whose bank type is cobBancoMercantil, as
// BoletoMercantil sets it. It is needed to reach ComporNossoNumero on the bank class.
TDOZuBancoMercantil &Mercantil(TDOZuBoleto &b) { return static_cast<TDOZuBancoMercantil &>(b.Banco().BancoClass()); }

// Módulo 11, weights 2 to 9 from the right: 12342212000123 sums 101, remainder 2, digit 9.
TEST(BancoMercantil, NumeroCompostoDigitoECampos)
{
    // Both cases expect the same number: a modality of "2" is dropped in favour of 22, and the
    // result reads 1234, 22, 12, 000123 and the digit 9.
    struct TCaso {
        const char *Agencia, *Modalidade, *Composto;
    } const kCasos[] = {
        {"1234", "22", "123422120001239"},
        {"1234", "2", "123422120001239"},   // one character is no variation
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(std::string(k.Agencia) + "/" + k.Modalidade);
        auto b = BoletoMercantil();
        b->Cedente().SetAgencia(QString::fromLatin1(k.Agencia));
        b->Cedente().SetModalidade(QString::fromLatin1(k.Modalidade));
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("000123"));
        // Only the first fifteen characters are compared; whatever follows them is left open.
        EXPECT_TRUE(Mercantil(*b).ComporNossoNumero(t).startsWith(QString::fromLatin1(k.Composto)))
            << Mercantil(*b).ComporNossoNumero(t).toStdString();
    }
    // No modality is set on this component, and the number still carries 22. The printed field is
    // the composed number without its four agency digits.
    auto b = BoletoMercantil();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("22120001239"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/987654321"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lBarras.size(), 44);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("3899"));
    // Position 20 starts the 25 free positions: fifteen of the composed number, nine of the
    // assignor code and one last digit that tells whether the title has a discount, 2 without and
    // 0 with one.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("123422120001239" "987654321" "2"));
    t.SetValorDesconto(Currency(1));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).right(1), QStringLiteral("0"));
}

TEST(BancoMercantil, RemessaCnab400)
{
    auto b = BoletoMercantil();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
    t.SetPercentualMulta(2.5);
    t.SetInstrucao1(QStringLiteral("1"));
    t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista"));
    // Trecho takes positions counted from 1 with both ends included, as a CNAB layout numbers
    // them, while the list of lines counts from 0: l[0] is the header, l[1] the detail and l[2]
    // the trailer.
    const QStringList l = RemessaDoComponente(*b, 400);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(Trecho(l[0], 27, 46), QStringLiteral("1234" "011222333000181" " "));
    EXPECT_EQ(Trecho(l[0], 77, 100), QStringLiteral("389BANCO MERCANTIL251225"));
    EXPECT_EQ(Trecho(l[0], 382, 400), QStringLiteral("01600   " "00003" "000001"));
    const QString &d = l[1];
    // The 2.5 percent penalty is written with two implied decimals, 250 filled to thirteen digits.
    // The date after it, 010224, is the day after the due date of 31 January 2024.
    EXPECT_EQ(Trecho(d, 1, 23), QStringLiteral("1" "092" "0000000000250" "010224"));
    // Nine positions of assignor code, 25 of the title's own number filled with zeros on the left,
    // and fifteen of composed number end exactly at 77.
    EXPECT_EQ(Trecho(d, 29, 77), QStringLiteral("987654321") + QStringLiteral("77").rightJustified(25, u'0') +
                                     QStringLiteral("123422120001239"));
    EXPECT_EQ(Trecho(d, 108, 126), QStringLiteral("101D1        310124"));
    // The single instruction "1" comes out as 1000: the digit leads and zeros follow it.
    EXPECT_EQ(Trecho(d, 140, 160), QStringLiteral("38900000" "01N020124" "1000"));
    EXPECT_EQ(Trecho(d, 275, 288), QStringLiteral("RUA A 10      "));
    EXPECT_EQ(Trecho(d, 327, 334), QStringLiteral("01310000"));
    EXPECT_EQ(Trecho(d, 352, 400), QStringLiteral("AVALISTA").leftJustified(30) + QString(12, u' ') + QStringLiteral("1000002"));
    EXPECT_EQ(Trecho(l[2], 395, 400), QStringLiteral("000003"));

    // The layout is refused with an exception, and the buffer must stay empty: nothing may be
    // written before the refusal.
    auto b240 = BoletoMercantil(c240);
    Titulo(*b240, QStringLiteral("1"));
    QBuffer l240;
    l240.open(QIODevice::WriteOnly);
    try {
        b240->GerarRemessaStream(1, &l240);
        FAIL() << "a CNAB 240 remittance was written";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Não permitido para o layout deste banco."));
    }
    EXPECT_EQ(l240.size(), 0);
}

TEST(BancoMercantil, RetornoPeloLeitorDaBase)
{
    auto b = BoletoMercantil();
    // This title is in the list before the return is read. The count of 1 further down shows that
    // reading does not add the returned title beside it.
    TDOZuTitulo &o = Titulo(*b, QStringLiteral("123"));
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "00000000000987654321").Por(77, "389").Por(95, "150124");
    // Por writes at a position counted from 1. The number goes to 71 because the remittance's
    // composed number starts at 63, and agency, modality and the 12 take its first eight
    // positions. The occurrence 06 at 109 is followed by its date.
    l << TLinha(400).Por(1, "102").Por(4, "11222333000181").Por(22, "012").Por(26, "1234").Por(71, "000123")
             .Por(109, "06150124").Por(117, "D1").Por(147, "310124").Por(153, "0000000015075");
    l << TLinha(400).Por(1, "9");
    QBuffer lBuffer;
    lBuffer.setData(Arquivo(l));
    lBuffer.open(QIODevice::ReadOnly);
    b->LerRetorno(&lBuffer);
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    // Taken from the list after the reading, so it is the title as the reader left it.
    const TDOZuTitulo &t = *b->ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000123"));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 1, 31));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    (void)o;
}

TEST(BancoMercantil, Tabelas)
{
    auto b = BoletoMercantil();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(6), toRetornoLiquidado);
    // Code 7 has no type of its own and gives the "none" value instead of an error. In the other
    // direction a type without a code gives an empty string, and its description is reduced to
    // "00-".
    EXPECT_EQ(f.CodOcorrenciaToTipo(7), toTipoOcorrenciaNenhum);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoBaixaPorProtesto), QStringLiteral("85"));
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoTituloEmSer), QString());
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidado), QStringLiteral("06-Liquidado"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QStringLiteral("00-"));
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto), QStringLiteral("19"));
    // On the remittance side the fallback is registration: this type goes out as 01, and the code
    // 3 comes back as toRemessaRegistrar.
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("01"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(90), toRemessaOutrasAlteracoes);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    // The check returns a list, and an empty one is the only accepted result for the CNAB 400
    // layout description.
    EXPECT_EQ(ConferirLayoutCnab(f.BancoClass().LayoutCnab400().Descricao()), QStringList());
}

}  // namespace
