/*
 * Prints boletos through a stored layout against a test database and checks what comes out: the
 * text of a PDF, the request handed to the viewer, or the rows written for the report. The fixture
 * points the boleto configuration of account 341 at layout 500 and replaces the viewer with a
 * recorder, so a preview ends as an entry in FPedidos that still carries its writer. Escrever runs
 * such a writer on a connection of its own and returns the rows as text. Tests that need drawn
 * pages use the PDF file, a replaced modal window or a CUPS queue instead. The recorder and the
 * replaced window are set through static calls, so they have to be undone before their captures
 * die.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "BaseGerarBoleto.h"
#include "CupsServer.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "relatorio/uTRel_Visualisador.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "cobranca/uTOtr_ImpressaoBoletoDinamico.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"

// Boletos of an account printed through its dynamic layout: the rows of BOLETO_IMPRESSAO_TEMP
// written on the report's connection, the layout's two parameters, the PDF's text agreeing
// with the title, a preview that writes after the printing object is gone, and the sample row.

namespace {

QString S8(const char *p) { return QString::fromUtf8(p); }

// Reads the rows its parameters select: one ID, or the list of IDs each followed by ",".
const char *const kLayout = R"zrl(zelnar-relatorio 1
relatorio nome="Boleto dinamico teste" pipeline="B" {
  parametro nome="ID" tipo=inteiro
  parametro nome="IDS"
  pipeline nome="B" sql=<<FIM
SELECT ID, NOSSO_NUMERO, LINHA_DIGITAVEL, CODIGO_BARRAS, SACADO_NOME, VALOR_DOCUMENTO, DATA_VENCIMENTO
FROM BOLETO_IMPRESSAO_TEMP
WHERE ID = :ID OR POSITION(',' || ID || ',' IN ',' || CAST(:IDS AS VARCHAR(8000))) > 0
ORDER BY ID
FIM
  banda tipo=detalhe altura=40 {
    texto largura=180 altura=5 expressao="'NN=' + NOSSO_NUMERO"
    texto y=6 largura=180 altura=5 expressao="'LD=' + LINHA_DIGITAVEL"
    texto y=12 largura=180 altura=5 expressao="'CB=' + CODIGO_BARRAS"
    texto y=18 largura=180 altura=5 expressao="'SACADO=' + SACADO_NOME"
    texto y=24 largura=180 altura=5 campo="VALOR_DOCUMENTO" formato=",0.00"
    texto y=30 largura=180 altura=5 campo="DATA_VENCIMENTO" formato="dd/mm/yyyy"
  }
}
)zrl";

// A title of bank account 341 (Itaú) for instalment pSeuNumero.
TOtr_CobBanc_TiTulo TituloItau(const char *pSeuNumero)
{
    // The account id and the bank code are both 341 in this data, but they are separate values and
    // both have to be set. SeuNumero is text here and becomes the numeric ID of the printed row.
    TOtr_CobBanc_TiTulo t;
    t.SetSeuNumero(QString::fromUtf8(pSeuNumero));
    t.SetIDContaCorrenteSistema(341);
    t.Cedente().ContaBancaria().Banco().SetCodigo(QString::fromUtf8("341"));
    return t;
}

// What the viewer was asked: the layout, the parameters, the caption and the writer.
struct TPedido {
    // Antes is kept without being run, so a test can decide when the rows are written, even after
    // the printing object has been destroyed.
    qint32 Layout = 0;
    std::vector<Variant> Parametros;
    QString Caption, Impressora;
    TOnBeforeExecute Antes;
};

// The barcode that a typed line stands for (the 47-digit form of the 44 digits).
QString BarrasDaLinha(const QString &l)
{
    // The typed line has three groups of 10, 11 and 11 digits, each ending in its own check digit,
    // then the general digit and 14 digits of due factor and value. Dropping the digits at 9, 20
    // and 31 and moving the general digit to fifth place gives 4 + 1 + 14 + 5 + 10 + 10 = 44.
    return l.mid(0, 4) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
}

// The general check digit of a barcode (module 11, weights 2 to 9; 0, 10 and 11 give 1).
int DigitoGeral(const QString &b)
{
    // The fifth digit is the check digit itself, so it is left out of the sum and 43 digits
    // remain.
    const QString lSem = b.left(4) + b.mid(5);
    int lSoma = 0, lPeso = 2;
    // Weights run from the right: 2, 3 and so on up to 9, then 2 again. Going from the left would
    // give other weights, as 43 is not a multiple of 8.
    for (int i = lSem.size() - 1; i >= 0; --i) {
        lSoma += lSem.at(i).digitValue() * lPeso;
        lPeso = lPeso == 9 ? 2 : lPeso + 1;
    }
    // A sum of 250 leaves 8 when divided by 11, so the digit is 3. Remainders 0 and 1 would give
    // 11 and 10, which do not fit in one digit and become 1.
    const int d = 11 - lSoma % 11;
    return d == 0 || d == 10 || d == 11 ? 1 : d;
}

// The recorder installed here draws nothing: a test that goes through the viewer checks the
// request and, where rows matter, runs the recorded writer itself.
class ImpressaoDinamica : public GerarBoleto {
protected:
    void SetUp() override
    {
        GerarBoleto::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this check the
        // updates below would run on a fixture that is half built.
        if (HasFatalFailure())
            return;
        // This is an update, so report item 500 must already exist; its layout text is replaced by
        // the small one above, whose NN=, LD= and CB= marks the tests search for.
        FBase->ExecuteSQL(nullptr, S8("update SYS_RELATORIO_ITEM set LAYOUT = ? where ID = 500"),
                          {Variant(QString::fromUtf8(kLayout))});
        // FConfig gives the id of the configuration row for account 341. Model 2 and the layout
        // key go together: the model chooses dynamic printing and the key says which layout to
        // use.
        Executar(S8("update CONTA_CORRENTE_BOLETO set MODELO_IMPRESSAO = 2, FK_LAYOUT_DINAMICO = 500 where ID = %1")
                     .arg(FConfig.value(341)));
        // The lambda holds the fixture's address, so it must not stay installed after the test.
        // The layout id, the parameters, the caption, the printer and the writer are copied into
        // the entry.
        TRel_VisualizadorDinamico::SetExecutor([this](qint32 pId, const QStringList &, const std::vector<Variant> &pV,
                                                      const QString &pCaption, const TOnBeforeExecute &pAntes,
                                                      const QString &pImpressora) {
            FPedidos.push_back({pId, pV, pCaption, pImpressora, pAntes});
        });
    }
    void TearDown() override
    {
        // Cleared before the base is torn down, since a later call would otherwise push into the
        // FPedidos of a fixture that no longer exists.
        TRel_VisualizadorDinamico::SetExecutor(nullptr);
        GerarBoleto::TearDown();
    }
    // The writer run as the report's connection runs it; what that connection then reads.
    QStringList Escrever(const TOnBeforeExecute &pAntes, const QString &pSQL)
    {
        // A fresh connection stands in for the report's own, so rows that show up in the result
        // were put there by the writer and not left over from the printing code's connection.
        TAbsDataBase d;
        EXPECT_TRUE(d.Conectar(Conexao()));
        TRelatorioDinamicoController::ExecutarAntes(&d, pAntes);
        QStringList l;
        // The read uses the same connection as the writer but a new transaction, so the rows must
        // still be visible after the writer's step has ended.
        TAbsTransactionReadOnly t(&d);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        // Each row becomes one string with its fields joined by a bar, such as "99999|BANCO DO
        // BRASIL|100|null". A null field is spelled out so that it differs from an empty text.
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i)
                c << (q.Field(i).IsNull() ? S8("null") : q.Field(i).AsString());
            l << c.join(u'|');
        }
        // The order follows the dependencies: the query works inside the transaction, and the
        // transaction on the connection, so they are ended in that order.
        q.Close();
        t.Commit();
        d.Desconectar(false);
        return l;
    }
    // Holds one entry per call to the viewer, in call order. It starts empty in each test because
    // the framework builds a new fixture object every time.
    std::vector<TPedido> FPedidos;
};

TEST_F(ImpressaoDinamica, PdfDaParcelaTrazOsNumerosDoTitulo)
{
    QString lArquivo;
    {
        // The selection is destroyed at the end of this block, so the PDF has to be complete and
        // outlive the object that made it.
        auto s = Selecao();
        lArquivo = s->GetImpressaoBoleto(1001);
    }
    EXPECT_EQ(QFileInfo(lArquivo).fileName(), S8("Boleto1001.pdf"));
    ASSERT_TRUE(QFileInfo::exists(lArquivo)) << lArquivo.toStdString();
    QProcess p;
    // The last argument sends the text to standard output, and -layout keeps items of one printed
    // line together. The test needs pdftotext on the machine; if it cannot start, the wait below
    // fails.
    p.start(S8("pdftotext"), {S8("-layout"), lArquivo, S8("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    // Removed before the checks on the text, so that a failure in one of them does not leave the
    // PDF behind.
    QFile::remove(lArquivo);
    const QString lNosso = Texto(S8("select NOSSO_NUMERO from CONTA_PARCELA where ID = 1001"));
    ASSERT_FALSE(lNosso.isEmpty());
    // The pattern accepts digits, dots and spaces and so stops at the line end; taking out the
    // non-digits then leaves the bare 47 digits.
    const auto lLinha = QRegularExpression(S8("LD=([\\d. ]+)")).match(t).captured(1).remove(QRegularExpression(S8("\\D")));
    const auto lBarras = QRegularExpression(S8("CB=(\\d+)")).match(t).captured(1);
    QString lNN = QRegularExpression(S8("NN=(\\S+)")).match(t).captured(1);
    // The printed number carries more than the stored one, such as the wallet and leading zeros,
    // so after punctuation is removed the stored number need only be contained in it.
    EXPECT_TRUE(lNN.remove(QRegularExpression(S8("\\D"))).contains(lNosso)) << t.toStdString();
    ASSERT_EQ(lLinha.size(), 47) << t.toStdString();
    ASSERT_EQ(lBarras.size(), 44) << t.toStdString();
    // The typed line and the barcode are one number: bank 341, currency 9, R$ 100,00, a valid check digit.
    EXPECT_EQ(BarrasDaLinha(lLinha), lBarras);
    EXPECT_EQ(lBarras.left(4), S8("3419"));
    // Four due-factor digits follow the check digit, then ten digits of value in cents: 100,00 is
    // 10000 cents, padded to 0000010000.
    EXPECT_EQ(lBarras.mid(9, 10), S8("0000010000"));
    EXPECT_EQ(lBarras.mid(4, 1).toInt(), DigitoGeral(lBarras));
    EXPECT_TRUE(t.contains(S8("100,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S8("SACADO=C1")) || t.contains(S8("SACADO="))) << t.toStdString();
}

// What pdftotext reads of a PDF, the file removed.
QString TextoDoPdf(const QString &pArquivo)
{
    // The result of the wait is not checked here: a failed run shows up as missing text in the
    // caller's checks. Standard output is held by the process object, so the PDF can be deleted
    // before the text is read.
    QProcess p;
    p.start(QString::fromUtf8("pdftotext"), {QString::fromUtf8("-layout"), pArquivo, QString::fromUtf8("-")});
    p.waitForFinished(30000);
    QFile::remove(pArquivo);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The layout shipped with the program, stored once and chosen with the dynamic model, prints the boleto.
TEST_F(ImpressaoDinamica, LayoutDoProgramaEscolhidoComOModeloImprimeOBoleto)
{
    // Called twice on purpose: the second call has to find the stored layout and return the same
    // id, and the count below confirms that no second row was added.
    const qint32 lId = TOtr_ImpressaoBoletoDinamico::GarantirLayoutPadrao();
    EXPECT_GT(lId, 0);
    EXPECT_EQ(TOtr_ImpressaoBoletoDinamico::GarantirLayoutPadrao(), lId);
    EXPECT_EQ(Inteiro(S8("select count(*) from SYS_RELATORIO_ITEM where MODELO = 41 and DESCRICAO = 'BOLETO DINÂMICO PADRÃO'")), 1);
    {
        std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
        // Choosing model 2 on a new configuration has to fill in the layout key by itself. The
        // record is cancelled, so nothing is saved and the real configuration is pointed at the
        // layout by the update further down.
        c->Incluir();
        c->Campo(S8("MODELO_IMPRESSAO"))->SetAsInteger(2);
        EXPECT_EQ(c->Campo(S8("FK_LAYOUT_DINAMICO"))->AsInteger(), lId);
        c->Cancelar();
    }
    Executar(S8("update CONTA_CORRENTE_BOLETO set FK_LAYOUT_DINAMICO = %1 where ID = %2").arg(lId).arg(FConfig.value(341)));
    QString lArquivo;
    {
        auto s = Selecao();
        lArquivo = s->GetImpressaoBoleto(1002);
    }
    const QString t = TextoDoPdf(lArquivo);
    const QString lNosso = Texto(S8("select NOSSO_NUMERO from CONTA_PARCELA where ID = 1002"));
    for (const QString &k : {S8("Recibo do Pagador"), S8("Beneficiário"), S8("341-7"), S8("100,00"), S8("RUA A, 10")})
        EXPECT_TRUE(t.contains(k)) << k.toStdString() << "\n" << t.toStdString();
    // The digits are stripped from a copy, because remove changes the string in place and the
    // pattern below still needs the spaces and dots.
    EXPECT_TRUE(QString(t).remove(QRegularExpression(S8("\\D"))).contains(lNosso));
    // The typed line as the bank's form prints it: five groups, the last the due factor and the value.
    EXPECT_TRUE(QRegularExpression(S8("3419\\d\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{4}0000010000"))
                    .match(t)
                    .hasMatch())
        << t.toStdString();
}

// Checks the request first and runs the writer second, when the selection is already destroyed;
// the writer must therefore own its rows and not refer back to the titles.
TEST_F(ImpressaoDinamica, PreviaEscreveDepoisQueAImpressaoAcabouComNulosNoLugar)
{
    {
        auto s = Selecao();
        s->GerarImpressaoSemLote(QList<qint32>{1001, 1002, 1003}, 341, false);
    }
    ASSERT_EQ(FPedidos.size(), 1u);
    const TPedido &p = FPedidos.front();
    EXPECT_EQ(p.Layout, 500);
    EXPECT_EQ(p.Caption, S8("Boleto - Impressão"));
    ASSERT_EQ(p.Parametros.size(), 2u);
    EXPECT_EQ(p.Parametros[0].AsInteger(), 0);
    // The comma after the last ID matters: the layout puts one more in front and looks for
    // ",1003," in ",1001,1002,1003,". Each ID is then bounded on both sides, and 100 does not
    // match inside 1001. The first parameter is 0, so the list does the selecting.
    EXPECT_EQ(p.Parametros[1].AsString(), S8("1001,1002,1003,"));
    // The selection, its titles and the printing object are gone: the writer still has its rows.
    const QStringList l = Escrever(
        p.Antes, S8("select ID, SEU_NUMERO, NRO_PARCELA, QR_CODE_PIX, IMAGEM, DATA_BAIXA, CEDENTE_BC_CODIGO, ID_CONTA, "
                    "extract(year from DATA_VENCIMENTO) from BOLETO_IMPRESSAO_TEMP order by ID"));
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // The year is worked out from today's date, so the expected row stays right when the 11 days
    // to the due date cross into the next year.
    const QString lAno = QString::number(QDate::currentDate().addDays(11).year());
    EXPECT_EQ(l[0], S8("1001|1001|1|null|null|null|341|100|") + lAno);
    EXPECT_TRUE(l[2].startsWith(S8("1003|1003|3|null|null|null|341|100|"))) << l[2].toStdString();
}

TEST_F(ImpressaoDinamica, SaidaPorPrecedenciaECaption)
{
    TOtr_CobBanc_TiTuloList lLista;
    lLista.Add(TituloItau("7"));
    // Blank printer and not modal: the preview of its own window, with the caption given.
    std::unique_ptr<TOtr_ImpressaoBoletoDinamico> i(TBase::Create<TOtr_ImpressaoBoletoDinamico>(nullptr));
    // ErroDe gives back the message of a thrown error, so an empty string means that the call went
    // through. A printer name made of spaces has to count as no printer.
    EXPECT_EQ(ErroDe([&] { i->GerarBoletos(lLista, false, 0, false, S8("   "), S8("Meus boletos")); }), QString());
    ASSERT_EQ(FPedidos.size(), 1u);
    EXPECT_EQ(FPedidos[0].Caption, S8("Meus boletos"));
    EXPECT_EQ(FPedidos[0].Parametros[1].AsString(), S8("7,"));
}

// Two titles of account 341 with their nosso números, as the controller hands them over.
TOtr_CobBanc_TiTuloList DoisTitulos()
{
    TOtr_CobBanc_TiTuloList l;
    for (const char *n : {"21", "22"}) {
        TOtr_CobBanc_TiTulo t = TituloItau(n);
        t.Cedente().SetCodigoCedente(QString::fromUtf8("123"));
        t.Cedente().ContaBancaria().SetCodigoAgencia(QString::fromUtf8("1234"));
        t.Cedente().ContaBancaria().SetNumeroConta(QString::fromUtf8("12345"));
        t.Cedente().ContaBancaria().SetDigitoConta(QString::fromUtf8("6"));
        t.SetCarteira(QString::fromUtf8("109"));
        // Titles 21 and 22 get the numbers 210 and 220, which differ from their IDs; the layout
        // prints them as 109/00000210 and 109/00000220, with the wallet in front and eight digits.
        t.SetNossoNumero(QString::fromUtf8(n) + QString::fromUtf8("0"));
        t.SetDataVencimento(EncodeDate(2027, 2, 1));
        t.SetValorDocumento(Currency(250));
        l.Add(std::move(t));
    }
    return l;
}

// The modal preview and a named printer read the rows written for them, on their own connection.
TEST_F(ImpressaoDinamica, PreviaModalEImpressoraLeemAsLinhas)
{
    TOtr_CobBanc_TiTuloList l = DoisTitulos();
    QStringList lModal;
    QString lCaption;
    TRel_Visualisador::TJanelas j;
    // The pages are generated inside the callback, while the report it receives is in use, and no
    // window opens. The captures are references to locals of this test.
    j.AbrirModal = [&](const TVisualizacao &v) {
        lCaption = v.Caption;
        const auto d = TRelGerador(*v.Relatorio).Gerar();
        for (int i = 0; i < d->QuantidadePaginas(); ++i)
            lModal << d->TextoDaPagina(i);
    };
    // The earlier windows are kept and put back right after the call, before the captured locals
    // go out of scope and before the printer case runs.
    const TRel_Visualisador::TJanelas lAntes = TRel_Visualisador::Janelas();
    TRel_Visualisador::SetJanelas(j);
    std::unique_ptr<TOtr_ImpressaoBoletoDinamico> i(TBase::Create<TOtr_ImpressaoBoletoDinamico>(nullptr));
    // With the printer blank and the modal flag on, the report goes to AbrirModal. The empty
    // caption is replaced by the default one, and the empty return value means no error.
    EXPECT_EQ(i->GerarBoletos(l, false, 0, true, QString(), QString()), QString());
    TRel_Visualisador::SetJanelas(lAntes);
    EXPECT_EQ(lCaption, S8("Boleto - Impressão"));
    const QString lTextoModal = lModal.join(u'\n');
    EXPECT_TRUE(lTextoModal.contains(S8("NN=109/00000210")) && lTextoModal.contains(S8("NN=109/00000220")))
        << lTextoModal.toStdString();

    // The queue has to be running before the boletos are sent, as the job is delivered to it by
    // name and then fetched back as bytes.
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({S8("Boletos-Dinamicos")}, &lErro)) << lErro.toStdString();
    std::unique_ptr<TOtr_ImpressaoBoletoDinamico> p(TBase::Create<TOtr_ImpressaoBoletoDinamico>(nullptr));
    // The printer wins over the modal preview.
    EXPECT_EQ(p->GerarBoletos(l, false, 0, true, S8("Boletos-Dinamicos"), QString()), QString());
    const QByteArray lTrabalho = lCups.AguardarTrabalho(S8("Boletos-Dinamicos"));
    ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
    // The job is written to a temporary directory because pdftotext reads a file; the directory
    // goes away with this object even when a check fails.
    QTemporaryDir d;
    QFile f(d.filePath(S8("fila.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lTrabalho);
    f.close();
    const QString t = TextoDoPdf(f.fileName());
    EXPECT_TRUE(t.contains(S8("NN=109/00000210")) && t.contains(S8("NN=109/00000220"))) << t.toStdString();
    // Neither the modal preview nor the named printer may pass through the recorder installed by
    // the fixture.
    EXPECT_TRUE(FPedidos.empty());
}

TEST_F(ImpressaoDinamica, SemConfiguracaoPrincipalAtivaNaoHaLayout)
{
    TOtr_CobBanc_TiTuloList lLista;
    lLista.Add(TituloItau("1001"));
    std::unique_ptr<TOtr_ImpressaoBoletoDinamico> i(TBase::Create<TOtr_ImpressaoBoletoDinamico>(nullptr));
    // The order of the cases matters, since each starts from what the one before left. The second
    // puts STATUS back to 0 and clears the layout, and the third restores the layout and drops
    // PRINCIPAL, so each has a single reason to fail.
    struct {
        const char *Nome, *SQL;
    } const kCasos[] = {
        {"inativa", "update CONTA_CORRENTE_BOLETO set STATUS = 1 where ID = %1"},
        {"sem_layout", "update CONTA_CORRENTE_BOLETO set STATUS = 0, FK_LAYOUT_DINAMICO = null where ID = %1"},
        {"nao_principal", "update CONTA_CORRENTE_BOLETO set FK_LAYOUT_DINAMICO = 500, PRINCIPAL = 'N' where ID = %1"},
    };
    for (const auto &c : kCasos) {
        Executar(S8(c.SQL).arg(FConfig.value(341)));
        EXPECT_EQ(ErroDe([&] { i->GerarBoletos(lLista, true, 0, false, QString(), QString()); }),
                  S8("Layout Dinâmico não encontrado!"))
            << c.Nome;
    }
    EXPECT_TRUE(FPedidos.empty());
}

TEST_F(ImpressaoDinamica, NotaDaContaNaInstrucaoEPixSoDoWebService)
{
    Executar(S8("insert into NOTA_FISCAL (ID, NRO_NOTA) values (900, 1234)"));
    // The invoice number expected in the instruction is 1234, read through the account's link, and
    // not the 555 set on the titles themselves.
    Executar(S8("update CONTA set FK_NOTA_FISCAL = 900 where ID = 100"));
    TOtr_CobBanc_TiTuloList lLista;
    const struct {
        const char *Seu;
        qint32 Conta;
        TCobBanc_TipoGeracao Geracao;
        bool Confirmado;
    } kTitulos[] = {
        {"11", 100, CobBancTpGer_Arquivo, false},    // CNAB with a PIX text: no PIX printed
        {"12", 0, CobBancTpGer_WebService, true},    // registered: its PIX; no invoice linked
        {"13", 100, CobBancTpGer_WebService, false}, // not registered: no row
    };
    for (const auto &k : kTitulos) {
        TOtr_CobBanc_TiTulo t = TituloItau(k.Seu);
        t.SetContaID(k.Conta);
        t.SetTipoGeracao(k.Geracao);
        t.SetWsConfirmado(k.Confirmado);
        t.SetQrCodePix(S8("PIX-") + S8(k.Seu));
        t.SetImprimeDocInstrucao(true);
        t.SetNroNota(S8("555"));
        t.SetDataVencimento(EncodeDate(2027, 1, 10));
        t.SetNossoNumero(S8("1"));
        lLista.Add(t);
    }
    std::unique_ptr<TOtr_ImpressaoBoletoDinamico> i(TBase::Create<TOtr_ImpressaoBoletoDinamico>(nullptr));
    const auto lLinhas = i->MontarLinhas(lLista);
    // The ID list still names all three titles, while just two rows are built. An ID without a row
    // simply selects nothing in the layout.
    EXPECT_EQ(TOtr_ImpressaoBoletoDinamico::ListaIDs(lLista), S8("11,12,13,"));
    ASSERT_EQ(lLinhas.size(), 2u);
    // The rows are captured by value, so the writer can run later on any connection without the
    // list or the printing object.
    const auto lAntes = [lLinhas](TAbsTransaction *t) { TOtr_ImpressaoBoletoDinamico::GravarLinhas(t, lLinhas); };
    const QStringList l = Escrever(lAntes, S8("select ID, coalesce(QR_CODE_PIX, 'null'), coalesce(INSTRUCAO, 'null') "
                                             "from BOLETO_IMPRESSAO_TEMP order by ID"));
    ASSERT_EQ(l.size(), 2);
    // The invoice line is added after a carriage return, and the title has no instruction text of
    // its own, so the column begins with that return. Title 12 has no account and its instruction
    // stays null.
    EXPECT_EQ(l[0], S8("11|null|\rNro. da Nota: 1234"));
    EXPECT_EQ(l[1], S8("12|PIX-12|null"));
}

TEST_F(ImpressaoDinamica, DemoEscreveUmaLinhaDeAmostra)
{
    // Demo(0) must fail before it reaches the viewer, which is why one request is expected after
    // the two calls.
    TOtr_ImpressaoBoletoDinamico::Demo(500);
    EXPECT_EQ(ErroDe([] { TOtr_ImpressaoBoletoDinamico::Demo(0); }), S8("Selecione o layout dinâmico!"));
    ASSERT_EQ(FPedidos.size(), 1u);
    EXPECT_EQ(FPedidos[0].Caption, S8("Boleto Demo"));
    // The sample row is selected by the ID parameter, 99999, so the list parameter can be 0 and
    // match nothing.
    EXPECT_EQ(FPedidos[0].Parametros[0].AsInteger(), 99999);
    EXPECT_EQ(FPedidos[0].Parametros[1].AsInteger(), 0);
    const QStringList l = Escrever(FPedidos[0].Antes, S8("select ID, CEDENTE_BC_NOME, VALOR_DOCUMENTO, INSTRUCAO "
                                                         "from BOLETO_IMPRESSAO_TEMP"));
    EXPECT_EQ(l, QStringList{S8("99999|BANCO DO BRASIL|100|null")});
}

}  // namespace
