// Remittance files of the boleto component: the base records of both layouts around a
// bank's transaction records, checked whole before a byte is written.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CnabArquivoTeste.h"
#include "TBancoCnabTeste.h"

namespace {

using namespace CnabArquivoTeste;

// Checks remittance generation through a test bank: the base records of the 400 and 240 column
// layouts, the codes worked out from a title, and the choice of file name. Most tests generate
// into memory and read the result by column, counted from 1 with both ends included. Those about
// files use a temporary folder, because the name depends on what is already there. Two of them
// replace the bank facade with SetBanco and then set the collection type, so that the facade's own
// CriarBancoClass supplies the bank class.
struct TRemessa {
    QString Nome;
    QByteArray Bytes;
};

// Exceptions pass straight through, so the failure tests use a buffer of their own and can still
// inspect it after the call.
TRemessa GerarNoStream(TDOZuBoleto &ABoleto, int ANumero)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    TRemessa r;
    r.Nome = ABoleto.GerarRemessaStream(ANumero, &lBuffer);
    r.Bytes = lBuffer.data();
    return r;
}

// Returns a text of its own when nothing is raised, so a missing error fails the comparison with
// both strings visible. Exceptions of other types are not caught.
QString MensagemDe(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const EDOZuBoleto &E) {
        return E.Message();
    }
    return QStringLiteral("(nada levantado)");
}

TEST(RemessaCnab400, ArquivoInteiroEmWindows1252ComCRLFEOsRegistrosDaBase)
{
    auto b = BoletoComBancoCnabTeste();
    TDOZuTitulo &t1 = NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("123"));
    // Two lines are what bring a message record into the file; that record begins with the second
    // of them.
    t1.Mensagem().SetText(QStringLiteral("primeira linha\r\nsegunda linha com ação"));
    NovoTituloTeste(*b, QStringLiteral("DOC2"), QStringLiteral("124"));

    const TRemessa r = GerarNoStream(*b, 42);
    // Looks at the raw bytes before they are decoded: in this code page é is the single byte E9,
    // where UTF-8 would give two.
    ASSERT_TRUE(r.Bytes.contains("JOS\xE9 DA CONCEI\xE7\xE3O"))
        << "the payer's name in the ANSI code page; the bank's detail upper-cases a to z only";
    const QStringList l = LinhasConferidas(r.Bytes, 400);
    ASSERT_EQ(l.size(), 5) << "header, detail, message, detail, trailer";

    const QString &h = l.at(0);
    EXPECT_EQ(Trecho(h, 1, 26), QStringLiteral("01REMESSA01COBRANCA       "));
    EXPECT_EQ(Trecho(h, 27, 46), QStringLiteral("00000000000000123456"));
    EXPECT_EQ(Trecho(h, 47, 76).trimmed(), QStringLiteral("EMPRESA TESTE LTDA")) << "the header is upper-cased";
    EXPECT_EQ(Trecho(h, 77, 94), QStringLiteral("999BANCO TESTE    "));
    EXPECT_EQ(Trecho(h, 95, 100), QStringLiteral("251225")) << "DataArquivo 0 gives today";
    EXPECT_EQ(Trecho(h, 101, 107), QStringLiteral("TESTE01")) << "the bank's overlay";
    // Three blanks and then the number in seven digits, which is why the eight-digit number of a
    // later test is refused.
    EXPECT_EQ(Trecho(h, 108, 117), QStringLiteral("   0000042"));
    EXPECT_EQ(Trecho(h, 395, 400), QStringLiteral("000001"));

    EXPECT_EQ(Trecho(l.at(1), 395, 400), QStringLiteral("000002"));
    const QString &m = l.at(2);
    EXPECT_EQ(Trecho(m, 1, 81), QStringLiteral("2") + QStringLiteral("segunda linha com acao").leftJustified(80))
        << "second message line, accents removed";
    EXPECT_EQ(Trecho(m, 82, 321), QString(240, u' ')) << "no third to fifth lines";
    EXPECT_EQ(Trecho(m, 322, 359), QString(38, u'0'));
    EXPECT_EQ(Trecho(m, 367, 369), QStringLiteral("009"));
    EXPECT_EQ(Trecho(m, 370, 374), QStringLiteral("01234"));
    EXPECT_EQ(Trecho(m, 375, 382), QStringLiteral("05678901"));
    // The title's 123 filled with zeros to eleven digits.
    EXPECT_EQ(Trecho(m, 383, 393), QStringLiteral("00000000123"));
    EXPECT_EQ(Trecho(m, 395, 400), QStringLiteral("000003"));
    EXPECT_EQ(Trecho(l.at(3), 395, 400), QStringLiteral("000004")) << "a title of one line has no message record";
    // 1 + 393 + 6 makes the 400 columns, so the trailer is compared in full.
    EXPECT_EQ(l.at(4), QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000005"));
}

TEST(RemessaCnab400, DobraDeAcentosOuPaginaAnsi)
{
    // A new component on each pass keeps the setting and the title of the first from reaching the
    // second.
    for (const bool lDobrar : {true, false}) {
        SCOPED_TRACE(lDobrar);
        auto b = BoletoComBancoCnabTeste();
        b->SetRemoveAcentosArqRemessa(lDobrar);
        // The last character does not exist in the ANSI code page and ends as a question mark in
        // both passes; º and € do exist there, so only folding removes them.
        NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1")).Sacado().SetNomeSacado(
            QStringLiteral("AÇÃO nº 5 \u20AC \u4E2D"));
        const QStringList l = LinhasConferidas(GerarNoStream(*b, 1).Bytes, 400);
        ASSERT_EQ(l.size(), 3);
        const QString lNome = Trecho(l.at(1), 144, 183).trimmed();
        if (lDobrar)
            EXPECT_EQ(lNome, QStringLiteral("ACAO N  5   ?")) << "º and € become blanks, after the code page's ?";
        else
            EXPECT_EQ(lNome, QStringLiteral("AÇÃO Nº 5 \u20AC ?")) << "a character the code page lacks is one ?";
    }
}

// A line break in a value would start a record of its own; an unset date is zeros.
TEST(RemessaCnab400, QuebraDeLinhaViraBrancoEDataVaziaViraZeros)
{
    auto b = BoletoComBancoCnabTeste();
    TDOZuTitulo &t = NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua A\r\nCasa 2"));
    t.SetDataDocumento(0);
    const QStringList l = LinhasConferidas(GerarNoStream(*b, 1).Bytes, 400);
    ASSERT_EQ(l.size(), 3);
    // The carriage return and the line feed each become one blank, hence the two between "A" and
    // "CASA".
    EXPECT_EQ(Trecho(l.at(1), 184, 223).trimmed(), QStringLiteral("RUA A  CASA 2"));
    EXPECT_EQ(Trecho(l.at(1), 86, 91), QStringLiteral("000000"));
}

// A number is never cut: every problem of the file is listed and nothing is written.
TEST(RemessaCnab400, NumeroQueNaoCabeEErroComTodosOsProblemasAntesDeGravar)
{
    auto b = BoletoComBancoCnabTeste();
    // Written in cents this takes 14 digits, more than the value field accepts. The second title
    // stays valid to show that only the failing ones are named.
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1")).SetValorDocumento(Currency(100000000000LL));
    NovoTituloTeste(*b, QStringLiteral("DOC2"), QStringLiteral("2"));
    NovoTituloTeste(*b, QStringLiteral("DOC3"), QStringLiteral("3")).SetValorDocumento(Currency(200000000000LL));
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    // The remittance number is too long as well, so a problem of the header and those of two
    // titles must arrive in one message.
    const QString lMensagem = MensagemDe([&] { b->GerarRemessaStream(12345678, &lBuffer); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("NumeroRemessa")) && lMensagem.contains(QStringLiteral("12345678")))
        << lMensagem.toStdString();
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Título 1 (documento DOC1")) &&
                lMensagem.contains(QStringLiteral("Título 3 (documento DOC3")) &&
                lMensagem.contains(QStringLiteral("ValorDocumento")))
        << lMensagem.toStdString();
    EXPECT_FALSE(lMensagem.contains(QStringLiteral("DOC2"))) << lMensagem.toStdString();
    EXPECT_TRUE(lBuffer.data().isEmpty());
}

TEST(RemessaCnab240, HeadersTrailersEContadoresDoLote)
{
    auto b = BoletoComBancoCnabTeste();
    b->SetLayoutRemessa(c240);
    // With the bank not counting, the lot trailer has to work out its figures from the number of
    // titles.
    BancoCnabTesteDe(*b).ContarLote = false;
    b->Cedente().SetContaDigito(QStringLiteral("12"));
    for (int i = 1; i <= 3; ++i)
        NovoTituloTeste(*b, QStringLiteral("DOC%1").arg(i), QString::number(i));

    const QStringList l = LinhasConferidas(GerarNoStream(*b, 7).Bytes, 240);
    ASSERT_EQ(l.size(), 10) << "two headers, P and Q of three titles, two trailers";
    const QString &a = l.at(0);
    EXPECT_EQ(Trecho(a, 1, 18), QStringLiteral("99900000         2"));
    EXPECT_EQ(Trecho(a, 19, 32), QStringLiteral("11222333000181")) << "the masked CNPJ as its 14 digits";
    EXPECT_EQ(Trecho(a, 33, 52), QStringLiteral("00000000000000998877"));
    EXPECT_EQ(Trecho(a, 53, 58), QStringLiteral("012345"));
    // The account 567890 is filled to twelve digits and the two characters "12" close the fourteen
    // columns. The message record of the other layout shows the same account followed by its
    // single digit 1.
    EXPECT_EQ(Trecho(a, 59, 72), QStringLiteral("00000056789012")) << "a two-character account digit ends the block";
    EXPECT_EQ(Trecho(a, 143, 151), QStringLiteral("125122025"));
    EXPECT_EQ(Trecho(a, 152, 163), QStringLiteral("102030000007"));
    EXPECT_EQ(Trecho(a, 192, 207), QStringLiteral("REMESSA-PRODUCAO"));
    EXPECT_TRUE(b->Cedente().DigitoVerificadorAgenciaConta().isEmpty()) << "the writer leaves the assignor alone";

    const QString &lote = l.at(1);
    EXPECT_EQ(Trecho(lote, 1, 18), QStringLiteral("99900011R01  000 2"));
    EXPECT_EQ(Trecho(lote, 19, 33), QStringLiteral("011222333000181")) << "the same digits after one zero";
    EXPECT_EQ(Trecho(lote, 60, 73), QStringLiteral("00000056789012"));
    // The remittance number in eight digits, followed by the date.
    EXPECT_EQ(Trecho(lote, 184, 199), QStringLiteral("0000000725122025"));

    EXPECT_EQ(Trecho(l.at(2), 9, 14), QStringLiteral("00001P"));
    EXPECT_EQ(Trecho(l.at(7), 9, 14), QStringLiteral("00006Q")) << "segments numbered through the lot";
    EXPECT_EQ(Trecho(l.at(8), 1, 29), QStringLiteral("99900015         000011000000"))
        << "three titles the bank did not count: 3 x 3 + 2";
    // One lot and 13 records: the 11 stated in the lot trailer plus the two records of the file
    // itself.
    EXPECT_EQ(Trecho(l.at(9), 1, 35), QStringLiteral("99999999         000001000013000000"));
    EXPECT_EQ(BancoCnabTesteDe(*b).QtdRegsLote(), 0) << "the trailer resets the lot counters";
}

TEST(RemessaCnab240, ContadoresDoBancoNoTrailer)
{
    auto b = BoletoComBancoCnabTeste();
    b->SetLayoutRemessa(c240);
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
    // Dividing inside Currency gives exactly 0.50, a value below one unit.
    NovoTituloTeste(*b, QStringLiteral("DOC2"), QStringLiteral("2")).SetValorDocumento(Currency(5) / 10);
    const QStringList l = LinhasConferidas(GerarNoStream(*b, 1).Bytes, 240);
    ASSERT_EQ(l.size(), 8);
    // Here the bank counts: P and Q of two titles plus the lot's header and trailer make 6
    // records, for 2 titles. The total in cents is 12390, so 123.90 with the second title's 0.50
    // included.
    EXPECT_EQ(Trecho(l.at(6), 18, 46), QStringLiteral("000006000002") + QStringLiteral("00000000000012390"));
    EXPECT_EQ(Trecho(l.at(7), 24, 29), QStringLiteral("000008"));
    // The accumulated value must return to zero, or the next remittance of the same component
    // would start from this one's total.
    EXPECT_EQ(BancoCnabTesteDe(*b).VlrRegsCobranca(), 0);
}

// Both codes belong to one kind of document, since each layout has its own table.
struct CasoEspecie {
    const char *Especie;
    const char *Codigo240;
    const char *Codigo400;
};
class EspecieDoc : public testing::TestWithParam<CasoEspecie> {};

// The layout changes on the same component and title between the two calls, so the code has to be
// looked up on each call and not fixed when the kind is set.
TEST_P(EspecieDoc, CodigoDoLayout)
{
    const CasoEspecie &c = GetParam();
    auto b = BoletoComBancoCnabTeste();
    TDOZuTitulo &t = *b->CriarTituloNaLista();
    t.SetEspecieDoc(QString::fromLatin1(c.Especie));
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(b->Banco().BancoClass().DefineEspecieDoc(t), QString::fromLatin1(c.Codigo240));
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(b->Banco().BancoClass().DefineEspecieDoc(t), QString::fromLatin1(c.Codigo400));
}

// The search ignores case, as "dm" shows. A kind the table lacks gives "99" in the 240 layout, but
// in the 400 layout returns exactly as typed, so "cpr" stays in lower case.
INSTANTIATE_TEST_SUITE_P(Tabela, EspecieDoc,
                         testing::Values(CasoEspecie{"dm", "02", "01"}, CasoEspecie{"XYZ", "99", "XYZ"},
                                         CasoEspecie{"CH", "01", "CH"}, CasoEspecie{"cpr", "25", "cpr"},
                                         CasoEspecie{"Rec", "99", "05"}, CasoEspecie{"BDP", "99", "32"},
                                         CasoEspecie{"OU", "99", "99"}));

// The days fall in March 2026, and 0 leaves that date unset on the title.
struct CasoInstrucao {
    const char *Nome;
    int DiaProtesto;
    int DiaBaixa;
    const char *Instrucao1;
    const char *Instrucao2;
    const char *Esperado;
};
class InstrucoesProtestoBaixa : public testing::TestWithParam<CasoInstrucao> {};

TEST_P(InstrucoesProtestoBaixa, QuatroCaracteres)
{
    const CasoInstrucao &c = GetParam();
    auto b = BoletoComBancoCnabTeste();
    TDOZuTitulo &t = *b->CriarTituloNaLista();
    // The day counts start here: protest on the 15th gives 05, and write-off on the 20th gives 10.
    t.SetVencimento(EncodeDate(2026, 3, 10));
    if (c.DiaProtesto)
        t.SetDataProtesto(EncodeDate(2026, 3, c.DiaProtesto));
    if (c.DiaBaixa)
        t.SetDataBaixa(EncodeDate(2026, 3, c.DiaBaixa));
    t.SetInstrucao1(QString::fromLatin1(c.Instrucao1));
    t.SetInstrucao2(QString::fromLatin1(c.Instrucao2));
    EXPECT_EQ(b->Banco().BancoClass().DefineInstrucoesProtestoBaixa(t), QString::fromLatin1(c.Esperado));
}

// Two digits of instruction, then two of days. Protest takes Instrucao1, or 06 when it is empty;
// write-off takes Instrucao2, so "3" and ten days give 0310. With both dates protest wins: 13 - 10
// gives 0603. With neither date the two instructions are joined, trimmed and zero-filled, as " 2"
// becomes 02.
INSTANTIATE_TEST_SUITE_P(
    Tabela, InstrucoesProtestoBaixa,
    testing::Values(CasoInstrucao{"ProtestoSemCodigo", 15, 0, "", "", "0605"},
                    CasoInstrucao{"ProtestoComCodigo", 15, 0, "9", "", "0905"},
                    CasoInstrucao{"BaixaDepoisDoVencimento", 0, 20, "1", "3", "0310"},
                    CasoInstrucao{"ProtestoAntesDaBaixa", 13, 20, "", "3", "0603"},
                    CasoInstrucao{"SoCodigos", 0, 0, "1", " 2", "0102"}),
    [](const testing::TestParamInfo<CasoInstrucao> &AInfo) { return std::string(AInfo.param.Nome); });

// The name of the day after cb251201.rem, taken by creating the file; a caller's name
// replaces its file.
TEST(RemessaArquivo, NomeDoDiaSeguinteCriadoEONomeDoChamadorSubstituido)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    // Occupies the first name of the day, so the next one has to end in 02.
    QFile lAnterior(lPasta.filePath(QStringLiteral("cb251201.rem")));
    ASSERT_TRUE(lAnterior.open(QIODevice::WriteOnly));
    lAnterior.write("anterior");
    lAnterior.close();

    auto b = BoletoComBancoCnabTeste();
    b->SetDirArqRemessa(lPasta.path());
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
    const QString lNome = b->GerarRemessa(3);
    EXPECT_EQ(lNome, QDir::toNativeSeparators(lPasta.filePath(QStringLiteral("cb251202.rem"))));
    QFile lEscrito(lNome);
    ASSERT_TRUE(lEscrito.open(QIODevice::ReadOnly));
    // Both ways of generating must give identical bytes for the same number and title.
    EXPECT_EQ(lEscrito.readAll(), GerarNoStream(*b, 3).Bytes);
    ASSERT_TRUE(lAnterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(lAnterior.readAll(), QByteArray("anterior"));
    lAnterior.close();

    // The name ends in 03, not 04: generating into the stream in between created no file in the
    // folder.
    EXPECT_TRUE(b->GerarRemessa(4).endsWith(QStringLiteral("cb251203.rem")));

    // A name given by the caller is used as it stands, with no search for a free one, and the file
    // already there is replaced.
    b->SetNomeArqRemessa(QStringLiteral("cb251201.rem"));
    EXPECT_EQ(b->GerarRemessa(5), QDir::toNativeSeparators(lPasta.filePath(QStringLiteral("cb251201.rem"))));
    ASSERT_TRUE(lAnterior.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lAnterior.readAll().startsWith("01REMESSA01"));
}

TEST(RemessaArquivo, FalhasAntesDeEscrever)
{
    auto b = BoletoComBancoCnabTeste();
    // The folder is not set yet either, so this also fixes the order: the empty list is reported
    // before the folder.
    EXPECT_EQ(MensagemDe([&] { b->GerarRemessa(1); }), QStringLiteral("Lista de Boletos está vazia"));
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
    // The folder's name follows the line break in the message, and here it is empty.
    EXPECT_EQ(MensagemDe([&] { b->GerarRemessa(1); }), QStringLiteral("Diretório inválido:\r\n"));
    b->Cedente().SetContaDigito(QString());
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    // Generating into a stream asks for no folder, so the missing account digit is the problem
    // that surfaces, still before a byte is written.
    EXPECT_EQ(MensagemDe([&] { b->GerarRemessaStream(1, &lBuffer); }), QStringLiteral("Dígito da conta não informado"));
    EXPECT_TRUE(lBuffer.data().isEmpty());
}

// A bank of number 77 names its files from the remittance number alone.
class TBancoCnabTeste77 : public TBancoCnabTeste {
public:
    explicit TBancoCnabTeste77(TDOZuBanco *AOwner) : TBancoCnabTeste(AOwner) { fpNumero = 77; }
};
class TFacadeCnabTeste77 : public TDOZuBanco {
public:
    explicit TFacadeCnabTeste77(TDOZuBoleto *AOwner) : TDOZuBanco(AOwner) {}

protected:
    // Replaces the bank class for one collection type and leaves the others to the base.
    std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca ATipo) override
    {
        if (ATipo == cobBancoSisprimeAPI)
            return std::make_unique<TBancoCnabTeste77>(this);
        return TDOZuBanco::CriarBancoClass(ATipo);
    }
};

TEST(RemessaArquivo, Banco77IgnoraONomeDoChamador)
{
    auto b = BoletoComBancoCnabTeste();
    // The facade has to be in place before the type is set, since setting the type is what asks it
    // for a bank class.
    b->SetBanco(std::make_unique<TFacadeCnabTeste77>(b.get()));
    b->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
    // The folder need not exist, because the stream version only composes the name.
    b->SetDirArqRemessa(QStringLiteral("/nao/existe"));
    b->SetNomeArqRemessa(QStringLiteral("meu.rem"));
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
    const TRemessa r = GerarNoStream(*b, 15);
    EXPECT_EQ(b->NumeroArquivo(), 15);
    // The caller's "meu.rem" is dropped from the property, and the name returned is the computed
    // one.
    EXPECT_TRUE(b->NomeArqRemessa().isEmpty());
    EXPECT_EQ(r.Nome, QDir::toNativeSeparators(QStringLiteral("/nao/existe/cb251201.rem")));
}

}  // namespace

namespace {

// Another station takes the computed name between its computation and the writing.
class TBancoConcorrente : public TBancoCnabTeste {
public:
    explicit TBancoConcorrente(TDOZuBanco *AOwner) : TBancoCnabTeste(AOwner) {}
    // The base finds a free name and another file is created under it before the name is returned,
    // so the caller receives a name that has just been taken.
    QString CalcularNomeArquivoRemessa() override
    {
        const QString lNome = TBancoCnabTeste::CalcularNomeArquivoRemessa();
        // The decrement follows the comparison: the first call sees 1 and interferes, later ones
        // see 0 or less and return the name untouched.
        if (FOutraEstacao-- > 0) {
            QFile lOutra(lNome);
            if (lOutra.open(QIODevice::WriteOnly))
                lOutra.write("da outra estacao");
        }
        return lNome;
    }

private:
    // How many name computations are disturbed; one is enough to force a second attempt.
    int FOutraEstacao = 1;
};
class TFacadeConcorrente : public TDOZuBanco {
public:
    explicit TFacadeConcorrente(TDOZuBoleto *AOwner) : TDOZuBanco(AOwner) {}

protected:
    // Ignores the type, so whichever one the test sets gives the competing bank.
    std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca) override
    {
        return std::make_unique<TBancoConcorrente>(this);
    }
};

TEST(RemessaArquivo, NomeTomadoPorOutraEstacaoPassaAoSeguinte)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    auto b = BoletoComBancoCnabTeste();
    b->SetBanco(std::make_unique<TFacadeConcorrente>(b.get()));
    b->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
    b->SetDirArqRemessa(lPasta.path());
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
    // Passes only if GerarRemessa notices that the first name was taken and asks again; the second
    // computation finds 01 in the folder and gives 02.
    EXPECT_TRUE(b->GerarRemessa(1).endsWith(QStringLiteral("cb251202.rem")));
    QFile lOutra(lPasta.filePath(QStringLiteral("cb251201.rem")));
    ASSERT_TRUE(lOutra.open(QIODevice::ReadOnly));
    EXPECT_EQ(lOutra.readAll(), QByteArray("da outra estacao")) << "never overwritten";
}

}  // namespace
