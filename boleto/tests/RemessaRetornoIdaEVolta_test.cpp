// Each bank and layout of the third group there and back: the remittance's nosso número, due
// date, amount and document go, field by field, into the positions of the bank's return, and
// the titles read back hold what was sent.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Characters De to Ate of the remittance's title record go to Para of the return's.
struct TCopia {
    // Positions count from 1 and both ends are included, so {63, 72, 63} carries ten characters
    // into 63-72 of the return; the width comes from the remittance side, and Para is just where
    // it starts.
    int De, Ate, Para;
};
// Guardado expects the number as the title stores it, Impresso the digits of the number as the
// bank prints it, and Prefixado the first ten of those digits.
enum class TNumeroRetorno { Guardado, Impresso, Prefixado };

// One row gives one test case. The rows are filled by position, so a new member belongs at the end
// with a default value, or the existing rows would shift. A null Modalidade, Fixo or Preparar
// makes the test skip that step.
struct TIdaEVolta {
    const char *Nome;
    TDOZuTipoCobranca Tipo;
    TDOZuLayoutRemessa Layout;
    const char *Carteira, *Modalidade;
    TNumeroRetorno Numero;  // what the return gives back of the nosso número
    bool SeuNumero;          // the document read back is SeuNumero, not NumeroDocumento
    TCopia NossoNumero, Vencimento, Valor, Documento;
    // A character the bank's reader requires in every title record (a digit read strictly).
    int FixoEm = 0;
    // FixoEm is read only when this is not null, which is why rows that need just Preparar write
    // 0, nullptr before it.
    const char *Fixo = nullptr;
    // What the bank asks of the titles beyond the usual ones, applied once they are listed.
    void (*Preparar)(TDOZuBoleto &) = nullptr;
};

// Documents in digits only, for the banks whose document field is numeric.
void DocumentosNumericos(TDOZuBoleto &b)
{
    // The three titles get 0000000041, 0000000042 and 0000000043, so the documents stay distinct
    // and keep their leading zeros.
    for (int i = 0; i < b.ListadeBoletos().Count(); ++i)
        b.ListadeBoletos().GetObject(i)->SetNumeroDocumento(QString::number(i + 41).rightJustified(10, u'0'));
}

// In most CNAB 400 rows the due date takes six characters and in CNAB 240 eight, with amounts of
// 13 and 15; BRB is the CNAB 400 row whose date has eight (188-195). The copied fields must not
// overlap in the return: in citibank_240 the number fills 46-56, the required digit sits at 58 and
// the document starts at 59.
const TIdaEVolta kCasos[] = {
    {"banrisul_400", cobBanrisul, c400, "1", nullptr, TNumeroRetorno::Impresso, false,
     {63, 72, 63}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"banrisul_240", cobBanrisul, c240, "1", nullptr, TNumeroRetorno::Guardado, false,
     {38, 45, 38}, {78, 85, 74}, {86, 100, 82}, {63, 77, 59}},
    {"brb_400", cobBRB, c400, "1", "2", TNumeroRetorno::Impresso, true,
     {210, 221, 71}, {188, 195, 149}, {197, 209, 157}, {123, 135, 93}},
    {"caixa_sicob_400", cobCaixaSicob, c400, "SR", nullptr, TNumeroRetorno::Prefixado, false,
     {63, 72, 63}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"caixa_sicob_240", cobCaixaSicob, c240, "CR", nullptr, TNumeroRetorno::Prefixado, false,
     {47, 56, 47}, {78, 85, 74}, {86, 100, 82}, {63, 73, 106}},
    {"sicoob_400", cobBancoob, c400, "1", "01", TNumeroRetorno::Guardado, false,
     {67, 73, 67}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"sicoob_240", cobBancoSicoob, c240, "1", "01", TNumeroRetorno::Guardado, false,
     {40, 46, 40}, {78, 85, 74}, {86, 100, 82}, {63, 77, 59}},
    {"cresol_scrs_400", cobBancoCresolSCRS, c400, "9", nullptr, TNumeroRetorno::Guardado, false,
     {71, 81, 71}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"daycoval_400", cobDaycoval, c400, "121", nullptr, TNumeroRetorno::Guardado, false,
     {63, 70, 65}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"unicred_rs_400", cobUnicredRS, c400, "9", nullptr, TNumeroRetorno::Guardado, false,
     {193, 202, 71}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"credisis_240", cobCrediSIS, c240, "1", nullptr, TNumeroRetorno::Guardado, false,
     {52, 57, 52}, {78, 85, 74}, {86, 100, 82}, {63, 77, 59}},
    {"abc_brasil_240", cobBancoABCBrasil, c240, "110", nullptr, TNumeroRetorno::Guardado, true,
     {47, 56, 47}, {78, 85, 74}, {86, 100, 82}, {63, 77, 59}},
    {"abc_brasil_400", cobBancoABCBrasil, c400, "110", nullptr, TNumeroRetorno::Guardado, false,
     {63, 72, 63}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}, 108, "1"},
    {"citibank_240", cobCitiBank, c240, "100", nullptr, TNumeroRetorno::Guardado, false,
     {38, 48, 46}, {78, 85, 74}, {86, 100, 82}, {63, 72, 59}, 58, "1"},
    {"original_400", cobBancoOriginal, c400, "109", nullptr, TNumeroRetorno::Guardado, true,
     {63, 72, 63}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"pefisa_400", cobBancoPefisa, c400, "09", nullptr, TNumeroRetorno::Guardado, false,
     {64, 73, 71}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"sulcredi_240", cobBancoSulcredi, c240, "1", nullptr, TNumeroRetorno::Guardado, false,
     {46, 56, 42}, {78, 85, 74}, {86, 100, 82}, {63, 77, 59}},
    {"industrial_400", cobBancoIndustrialBrasil, c400, "110", nullptr, TNumeroRetorno::Guardado, false,
     {63, 72, 63}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}},
    {"fibra_400", cobBancoFibra, c400, "110", nullptr, TNumeroRetorno::Guardado, false,
     {63, 72, 63}, {121, 126, 147}, {127, 139, 153}, {38, 62, 117}},
    {"votorantim_400", cobBancoVotorantim, c400, "101", nullptr, TNumeroRetorno::Guardado, false,
     {63, 72, 63}, {88, 93, 147}, {94, 106, 153}, {78, 87, 117}, 0, nullptr, DocumentosNumericos},
    {"vortx_400", cobBancoVortx, c400, "1", nullptr, TNumeroRetorno::Guardado, false,
     {71, 81, 71}, {121, 126, 147}, {127, 139, 153}, {111, 120, 117}, 0, nullptr, [](TDOZuBoleto &b) {
         // This runs on the component that writes the remittance and not on the one that reads the
         // return, so the account set here reaches the reader by no other way than the lines of
         // the file.
         DocumentosNumericos(b);
         b.Cedente().SetConta(QStringLiteral("1234567"));
         for (int i = 0; i < b.ListadeBoletos().Count(); ++i)
             b.ListadeBoletos().GetObject(i)->SetCodigoMoraJuros(cjValorDia);
     }},
};

// The expected number is asked of the bank of the component that sent the title, so b must be the
// sender and t one of its titles.
QString NumeroEsperado(TDOZuBoleto &b, const TDOZuTitulo &t, TNumeroRetorno AComo)
{
    switch (AComo) {
    case TNumeroRetorno::Impresso: return UtilBancos::SoDigitos(b.Banco().MontarCampoNossoNumero(t));
    // Ten digits are what the two rows using this copy from the remittance: 63-72 in CNAB 400 and
    // 47-56 in CNAB 240.
    case TNumeroRetorno::Prefixado: return UtilBancos::SoDigitos(b.Banco().MontarCampoNossoNumero(t)).left(10);
    default: return t.NossoNumero();
    }
}

class RemessaRetorno : public testing::TestWithParam<TIdaEVolta> {};

TEST_P(RemessaRetorno, TitulosVoltamComoForam)
{
    const TIdaEVolta &k = GetParam();
    auto b = Boleto(k.Tipo, k.Layout);
    if (k.Modalidade)
        b->Cedente().SetModalidade(QString::fromLatin1(k.Modalidade));
    // The titles differ in each field compared: numbers 5, 42 and 79, due dates 0, 11 and 22 days
    // on, and amounts 12.34, 999.99 and 1987.64. Two titles read in the wrong order would
    // therefore fail.
    for (int i = 0; i < 3; ++i) {
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QString::fromLatin1(k.Carteira));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    // Preparar walks the list of titles, so it has to come after the loop that fills it and before
    // the remittance is written.
    if (k.Preparar)
        k.Preparar(*b);
    const int lTamanho = k.Layout == c240 ? 240 : 400;
    // BRB's remittance opens with its short header: only the title records are compared.
    const QStringList lRemessa = FromWindows1252(Bytes(*b)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // CNAB gives the bank three positions, so a number below 100 needs its leading zero: 41
    // becomes 041.
    const QString lBanco = QString::number(b->Banco().Numero()).rightJustified(3, u'0');

    QStringList lRetorno;
    if (k.Layout == c240) {
        // After the bank come four digits of lot and one of record type: 00000 is the file header,
        // and 00011 opens lot 1.
        lRetorno << TLinha(240).Por(1, lBanco + QStringLiteral("00000")).Por(143, "2").Texto()
                 << TLinha(240).Por(1, lBanco + QStringLiteral("00011")).Texto();
    } else {
        lRetorno << TLinha(400).Por(1, "02RETORNO").Por(77, lBanco).Texto();
    }
    for (const QString &lLinha : lRemessa) {
        // Position 14 of a CNAB 240 line holds the segment letter, and P alone is taken because
        // the four copied fields come from it. In CNAB 400 the size is tested first, then the
        // header and the trailer, which starts with 9, are left out.
        const bool lTitulo = k.Layout == c240 ? lLinha.mid(13, 1) == u"P"
                                              : lLinha.size() >= 400 && !lLinha.startsWith(u"01REMESSA") &&
                                                    lLinha.at(0) != u'9';
        if (!lTitulo)
            continue;
        // A new line for each title keeps one title's fields from leaking into the next. The
        // record marks are written after the copied fields, so they prevail should a copy reach
        // their positions.
        TLinha r(lTamanho);
        for (const TCopia &c : {k.NossoNumero, k.Vencimento, k.Valor, k.Documento})
            r.Por(c.Para, Trecho(lLinha, c.De, c.Ate));
        if (k.Fixo)
            r.Por(k.FixoEm, k.Fixo);
        if (k.Layout == c240) {
            r.Por(1, lBanco + QStringLiteral("00013")).Por(14, "T").Por(16, "06");
            // The T segment is followed by its U with the same 06 at 16-17. This U holds no
            // amounts or dates, so what the test compares has to be read from the T.
            lRetorno << r.Texto() << TLinha(240).Por(1, lBanco + QStringLiteral("00013")).Por(14, "U").Por(16, "06").Texto();
        } else {
            lRetorno << r.Por(1, "1").Por(109, "01").Texto();
        }
    }
    lRetorno << TLinha(lTamanho).Por(1, k.Layout == c240 ? lBanco + QStringLiteral("00015") : QStringLiteral("9")).Texto();
    if (k.Layout == c240)
        lRetorno << TLinha(240).Por(1, lBanco + QStringLiteral("99999")).Texto();

    // A second component reads the return, so its titles cannot be the objects that wrote the
    // remittance.
    auto lLeitor = Boleto(k.Tipo, k.Layout);
    lLeitor->SetLeCedenteRetorno(true);
    if (k.Modalidade)
        lLeitor->Cedente().SetModalidade(QString::fromLatin1(k.Modalidade));
    LerRetorno(*lLeitor, lRetorno);
    // An ASSERT, because the loop below takes titles 0 to 2 by index and must not run on a shorter
    // list.
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        EXPECT_EQ(lVolta.NossoNumero(), NumeroEsperado(*b, lIda, k.Numero));
        EXPECT_EQ(lVolta.Vencimento(), lIda.Vencimento());
        EXPECT_EQ(lVolta.ValorDocumento(), lIda.ValorDocumento());
        // Only the side read back is trimmed: the copy takes the whole width of the field, padding
        // included, while the sent title holds the bare text.
        EXPECT_EQ((k.SeuNumero ? lVolta.SeuNumero() : lVolta.NumeroDocumento()).trimmed(),
                  k.SeuNumero ? lIda.SeuNumero() : lIda.NumeroDocumento());
    }
}

// GoogleTest accepts letters, digits and underscores in these names and wants them unique, so Nome
// must keep to that.
INSTANTIATE_TEST_SUITE_P(BancosIII, RemessaRetorno, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.Nome); });

}  // namespace
