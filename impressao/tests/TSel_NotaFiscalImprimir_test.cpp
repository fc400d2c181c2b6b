/*
 * Tests printing a ticked list of invoices of mixed kinds through TSel_NotaFiscalImprimir. Form
 * invoices are numbered and really printed to the CUPS queue, so they are checked by pages and by
 * database rows. Electronic documents go through a fake emission port that logs each call in
 * FChamadas, so they are checked by the order and arguments of the calls. The usual path is
 * Selecao to open the list, Marcar to tick rows and Execute to run it. Two ports and the settings
 * are global to the process and must be put back after a test.
 */
#include <gtest/gtest.h>

#include "BaseNotaImpressao.h"
#include "MensagemDe.h"
#include "TDtSetTemp.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "impressao/TSel_NotaFiscalImprimir.h"
#include "notafiscal/TPortaGnreNotaFiscal.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"

namespace {

// The invoices of company E1 printed from one list: form invoice 601 (printed, number 42)
// and 603 (waiting) on layout 2 with series 1 and the counter at 100; NF-e 611 and 612
// and SAT 621. The emission port is a fake that records and stores the document.
class SelecaoImprimir : public LayoutNota {
protected:
    void SetUp() override
    {
        LayoutNota::SetUp();
        if (HasFatalFailure())
            return;
        // The receivables' document texts follow the company's settings.
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader()->Load(GSysCfg());
        // The form layout takes the invoice printer of PESQUISA.INI.
        TOtr_Consulta::SetIniStr(QStringLiteral("NOTA_FISCAL"), QStringLiteral("IMPRESSORA"), QStringLiteral("Matricial"));
        // Each invoice stands at a different point: 601 is numbered, 603 has no number and will
        // take 101 from the counter at 100, and 611 and 612 have numbers but no stored document,
        // so they still need emission. Instalment 911 belongs to 603 and shows whether the new
        // number reaches the receivables.
        for (const char *c : {
                 "update PARAMETROS_IMPRESSO set NOTA_FISCAL_SERIE = '1', FK_NOTA_FISCAL_LAYOUT = 2, NOTA_FISCAL_QTDE_ITEM = 5, "
                 "NOTA_FISCAL_ULTIMO_NUMERO = 100 where FK_EMPRESA = 21",
                 "update NOTA_FISCAL set EMISSAO_TIPO = 0, SERIE = '1' where ID = 601",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_CFOP, STATUS, MODELO_DOC_FISCAL, "
                 "EMISSAO_TIPO) values (603, 21, 32, 1, 1, 0, 0, 0)",
                 "insert into CONTA (ID, FK_NOTA_FISCAL, FK_CADASTRO, TOTAL_NOMINAL) values (91, 603, 32, 20)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) "
                 "values (911, 91, 'NT: 1/1', 20, '2026-04-10')",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_CFOP, NRO_NOTA, STATUS, "
                 "MODELO_DOC_FISCAL, EMISSAO_TIPO) values (611, 21, 31, 1, 1, 7001, 0, 24, 0)",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_CFOP, NRO_NOTA, STATUS, "
                 "MODELO_DOC_FISCAL, EMISSAO_TIPO) values (612, 21, 31, 1, 1, 7002, 0, 24, 0)",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_CFOP, NRO_NOTA, STATUS, "
                 "MODELO_DOC_FISCAL, EMISSAO_TIPO) values (621, 21, 31, 1, 1, 9001, 1, 32, 0)",
             })
            Executar(QString::fromUtf8(c));
        Produto(601, 1, 10);
        Produto(603, 1, 20);
        TPortaEmissaoNotaFiscal &p = TPortaEmissaoNotaFiscal::Instancia();
        // The port is one object for the whole process. The copy is put back in TearDown because
        // the functions set below capture this fixture, which dies with the test.
        FAnterior = p;
        p.Emitir = [this](qint32 pId) {
            // Logged before the refusal, so a refused invoice still shows that it was sent.
            FChamadas << QStringLiteral("emitir:%1").arg(pId);
            if (FRecusar.contains(pId))
                throw TExceptionValidacao(QStringLiteral("Rejeição 539: Duplicidade"));
            // Storing the document is what makes the invoice count as issued for the rest of the
            // run. The row takes the invoice's id as its own ID, so rows inserted by hand in the
            // tests use another one.
            Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (%1, %1, 0)").arg(pId));
        };
        p.Reimprimir = [this](qint32 pId, const QString &pImpressora) {
            // The log keeps the printer name after the last colon; nothing after it means the
            // viewer.
            FChamadas << QStringLiteral("imprimir:%1:%2").arg(pId).arg(pImpressora);
        };
    }
    void TearDown() override
    {
        // What SetUp and the run created is released before the base class closes the database
        // connection.
        TPortaEmissaoNotaFiscal::Instancia() = FAnterior;
        TOtr_NotaFiscalNumero::LiberarInstancia();
        TSysCfgGlobals::FINALIZAR();
        LayoutNota::TearDown();
    }
    std::unique_ptr<TSel_NotaFiscalImprimir> Selecao()
    {
        std::unique_ptr<TSel_NotaFiscalImprimir> s(TBase::Create<TSel_NotaFiscalImprimir>(nullptr));
        // The company must be set before Abrir, which refuses to open the list without one.
        s->EmpresaID = 21;
        s->Impressora = QStringLiteral("Danfes");
        s->Abrir();
        return s;
    }
    // Ticks the rows whose ids are given.
    static void Marcar(TSel_NotaFiscalImprimir *s, const QList<qint32> &pIds)
    {
        // Locate moves the list to the row and MarcaDesmarca then acts on that current row. An id
        // missing from the list is a fatal failure, which ends this helper but not the calling
        // test.
        for (qint32 id : pIds) {
            ASSERT_TRUE(s->DtSet()->Locate(QStringLiteral("ID"), Variant(id))) << id;
            s->MarcaDesmarca();
        }
    }
    QString Nota(qint32 pId)
    {
        // In SQL, joining a null to text gives null, so missing parts are turned into empty text:
        // an unnumbered invoice reads "0::" and a numbered one "1:101:1".
        return Valor(QStringLiteral("select STATUS || ':' || coalesce(NRO_NOTA, '') || ':' || coalesce(SERIE, '') from NOTA_FISCAL "
                                    "where ID = %1")
                         .arg(pId))
            .AsString();
    }
    TPortaEmissaoNotaFiscal FAnterior;
    QStringList FChamadas;
    QList<qint32> FRecusar;
};

}  // namespace

TEST_F(SelecaoImprimir, FormularioNumeraSoAQueAguardaEImprimeAsDuasNumTrabalho)
{
    Executar(QStringLiteral("update NOTA_FISCAL set NRO_NOTA = 42 where ID = 601"));
    auto s = Selecao();
    Marcar(s.get(), {601, 603});
    s->Execute();
    EXPECT_EQ(Nota(601), QStringLiteral("1:42:1"));
    EXPECT_EQ(Nota(603), QStringLiteral("1:101:1"));
    // The instalment started as "NT: 1/1"; numbering 603 puts 101 into its text.
    EXPECT_EQ(Valor(QStringLiteral("select DOCUMENTO from CONTA_PARCELA where ID = 911")).AsString(), QStringLiteral("NT:101 1/1"));
    const QStringList p = Paginas();
    // Paginas collects a single job and splits it at the form feeds, so two pages here also prove
    // that both invoices went out together.
    ASSERT_EQ(p.size(), 2) << p.join(QStringLiteral("\n=====\n")).toStdString();
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("000042")));
    EXPECT_TRUE(p.at(1).contains(QStringLiteral("000101")));
    // Form invoices must not touch the emission port.
    EXPECT_TRUE(FChamadas.isEmpty()) << FChamadas.join(QLatin1Char(' ')).toStdString();
    // The list is emptied by the run.
    EXPECT_EQ(s->DtSet()->RecordCount(), 0);
}

// preparo is the SQL that breaks the setup and mensagem the exact text Execute must then raise.
struct CasoFormulario {
    const char *nome;
    const char *preparo;
    const char *mensagem;
    const char *nota603;  // status:number:series after the failure
};
// The two cases fail at different points: without a series 603 stays unnumbered, while the missing
// layout is noticed only after 101 has been given out.
const CasoFormulario kFormularios[] = {
    {"sem_serie", "update PARAMETROS_IMPRESSO set NOTA_FISCAL_SERIE = null",
     "A Serie da Nota Fiscal, não foi encontrado no Parametros de Impressos!", "0::"},
    // The numbers already taken stay, as after a failed guide step.
    {"sem_layout_padrao", "update PARAMETROS_IMPRESSO set FK_NOTA_FISCAL_LAYOUT = null",
     "LayOut padrão para impressão de Notas não foi encontrado !", "1:101:1"},
};
class FormularioQueFalha : public SelecaoImprimir, public testing::WithParamInterface<CasoFormulario> {};
TEST_P(FormularioQueFalha, ParaARotaEEsvaziaALista)
{
    Executar(QString::fromUtf8(GetParam().preparo));
    auto s = Selecao();
    // NF-e 612 is ticked too, to show that a failure in the form invoices stops the run before the
    // electronic ones.
    Marcar(s.get(), {603, 612});
    EXPECT_EQ(MensagemDe([&] { s->Execute(); }), QString::fromUtf8(GetParam().mensagem));
    EXPECT_EQ(Nota(603), QString::fromUtf8(GetParam().nota603));
    // The NF-e of the list is neither emitted nor printed.
    EXPECT_TRUE(FChamadas.isEmpty()) << FChamadas.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(s->DtSet()->RecordCount(), 0);
    // Although Execute threw, the list must come back empty and without a filter, ready for
    // another use.
    EXPECT_FALSE(s->DtSet()->Filtered());
}
// The case name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Falhas, FormularioQueFalha, testing::ValuesIn(kFormularios),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(SelecaoImprimir, NFeRecusadaEAvisadaEFicaDeForaAOutraEEmitidaEImpressa)
{
    // The fake reads this list at each emission, so it is filled before Execute.
    FRecusar << 611;
    auto s = Selecao();
    Marcar(s.get(), {611, 612});
    s->Execute();
    // Both are sent (in the list's order), only the one emitted is printed, after the emissions.
    ASSERT_EQ(FChamadas.size(), 3) << FChamadas.join(QLatin1Char(' ')).toStdString();
    // The two emissions are checked without regard to their order; only the print call has a fixed
    // place, the third.
    EXPECT_EQ(QStringList(FChamadas.mid(0, 2)).join(QLatin1Char(' ')).contains(QStringLiteral("emitir:611")), true);
    EXPECT_EQ(QStringList(FChamadas.mid(0, 2)).join(QLatin1Char(' ')).contains(QStringLiteral("emitir:612")), true);
    EXPECT_EQ(FChamadas.at(2), QStringLiteral("imprimir:612:Danfes"));
    ASSERT_EQ(FAvisos.size(), 1);
    // The refusal does not leave Execute as an exception: it arrives as one warning, collected by
    // LayoutNota, that names the invoice by its number 7001 and not by its id 611.
    EXPECT_EQ(FAvisos.first(), QStringLiteral("Não Foi possivel gerar a Nfe de Nro:7001\rErro :Rejeição 539: Duplicidade"));
    // A refused emission is not a guide failure, so this mark stays off.
    EXPECT_FALSE(s->ErroGNRE);
}

TEST_F(SelecaoImprimir, NFeComDocumentoAutorizadoSoImprimeEOVisualizadorSemImpressora)
{
    // With this row 611 already has its document, so no "emitir" call is expected for it.
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, 611, 0)"));
    auto s = Selecao();
    // Selecao had set "Danfes"; clearing it after the list is open still takes effect, as it is
    // read at the run.
    s->Impressora.clear();
    Marcar(s.get(), {611, 621});
    s->Execute();
    // No printer: the viewer (an empty name) for the NF-e and the SAT receipt.
    EXPECT_EQ(FChamadas, (QStringList{QStringLiteral("imprimir:611:"), QStringLiteral("imprimir:621:")}))
        << FChamadas.join(QLatin1Char(' ')).toStdString();
}

TEST_F(SelecaoImprimir, NFCeUsaODocumentoDeConsumidor)
{
    // Model 33 makes 612 an NFC-e.
    Executar(QStringLiteral("update NOTA_FISCAL set MODELO_DOC_FISCAL = 33 where ID = 612"));
    // A stored NF-e kind does not count for an NFC-e: it is emitted.
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, 612, 0)"));
    auto s = Selecao();
    // The preview outranks the printer: "Danfes" is still set, yet the print call receives an
    // empty name.
    s->Preview = true;
    Marcar(s.get(), {612});
    s->Execute();
    EXPECT_EQ(FChamadas, (QStringList{QStringLiteral("emitir:612"), QStringLiteral("imprimir:612:")}));
}

TEST_F(SelecaoImprimir, SemEmpresaNaoAbre)
{
    // Built by hand because Selecao would set the company.
    std::unique_ptr<TSel_NotaFiscalImprimir> s(TBase::Create<TSel_NotaFiscalImprimir>(nullptr));
    EXPECT_EQ(MensagemDe([&] { s->Abrir(); }), QStringLiteral("É necessario digitar a Empresa !"));
}

TEST_F(SelecaoImprimir, RotaSemLinhaMarcadaNadaFaz)
{
    auto s = Selecao();
    s->Execute();
    EXPECT_TRUE(FChamadas.isEmpty());
    EXPECT_EQ(Nota(603), QStringLiteral("0::"));
    // Proving that no job came means waiting out the whole limit, so it is far shorter than the
    // one used when a job is expected.
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Matricial"), 500).isEmpty());
}

TEST_F(SelecaoImprimir, UmaNotaPelaTelaLeImpressoraEVisualizacaoDoPesquisaIni)
{
    // This route ticks no list; the invoice and the company are passed directly. 603 is numbered
    // and printed just as in a ticked run.
    TSel_NotaFiscalImprimir::ImprimirNota(603, 21, 0);
    EXPECT_EQ(Nota(603), QStringLiteral("1:101:1"));
    EXPECT_TRUE(Paginas().value(0).contains(QStringLiteral("000101")));
    // The printer comes from the NOTA_FISCAL section, so the call shows "Matricial" and not the
    // "Danfes" of the other tests.
    TSel_NotaFiscalImprimir::ImprimirNota(612, 21, 0);
    // From here on the preview is on, so 621 goes to the viewer with an empty name although the
    // printer entry is still there.
    TOtr_Consulta::SetIniBool(QStringLiteral("NOTA_FISCAL"), QStringLiteral("VISUALIZA"), true);
    TSel_NotaFiscalImprimir::ImprimirNota(621, 21, 1);
    EXPECT_EQ(FChamadas, (QStringList{QStringLiteral("emitir:612"), QStringLiteral("imprimir:612:Matricial"),
                                      QStringLiteral("imprimir:621:")}));
}

// The guides of the invoices the run numbers or issues go through the invoices' GNRE port,
// unless reprinting; a guide's failure ends the run and marks the NF-e route.
TEST_F(SelecaoImprimir, GuiasDasNotasNumeradasEEmitidasMenosNaReimpressao)
{
    // The guide port's function holds references to these two locals, so changing lFalhar later
    // changes what it does, and the port has to be emptied before the test ends.
    QStringList lGuias;
    bool lFalhar = false;
    TPortaGnreNotaFiscal::Instancia().VerificaERoda = [&](qint32 pId) {
        lGuias << QString::number(pId);
        if (lFalhar)
            throw TExceptionValidacao(QStringLiteral("Erro ao enviar Lote de GNRE: recusado"));
    };
    auto s = Selecao();
    Marcar(s.get(), {601, 603, 612});
    s->Execute();
    // 601 gets a guide check even though it keeps its old number, and the form invoices come
    // before the NF-e.
    EXPECT_EQ(lGuias, (QStringList{QStringLiteral("601"), QStringLiteral("603"), QStringLiteral("612")}));

    lGuias.clear();
    // The first run stored a document for 612. Removing it makes the invoice unissued again, so
    // that only ReImprimir can account for the missing guide.
    Executar(QStringLiteral("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = 612"));
    auto r = Selecao();
    r->ReImprimir = true;
    Marcar(r.get(), {612});
    r->Execute();
    EXPECT_TRUE(lGuias.isEmpty()) << "a reprint issues no guide";

    // Clears whatever the reprint left stored, so the last run has to issue 612 and reaches the
    // guide step.
    Executar(QStringLiteral("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = 612"));
    lFalhar = true;
    auto f = Selecao();
    Marcar(f.get(), {612});
    // Unlike a refused emission, which is only a warning, a failed guide leaves Execute as an
    // exception and sets ErroGNRE.
    EXPECT_THROW(f->Execute(), TExceptionValidacao);
    EXPECT_TRUE(f->ErroGNRE);
    // TearDown restores only the emission port, so the guide port is reset here, while the locals
    // its function refers to still exist.
    TPortaGnreNotaFiscal::Instancia() = {};
}
