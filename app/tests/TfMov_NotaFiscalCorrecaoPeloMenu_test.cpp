/*
 * Drives the correction letter screen through one letter's whole life against a test authority
 * whose answer the test switches between refusal and acceptance. Each stage appends a short
 * "stage:result" text to lPassos, while messages and yes/no questions are gathered in their own
 * lists. Nothing is compared until the program has ended, so the order of the entries is itself
 * part of the check. The stages build on each other: the reprint, the refused edit and the refused
 * deletion all need the letter sent before them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EmissaoNaSefaz.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "emission/forms/TfMov_NotaFiscalCorrecao.h"
#include "fiscal/TCns_NotaFiscalNFE.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "testkit/tela/RoteiroTela.h"

// "Fiscal › NFe Eventos › Carta de Correção Eletrônica - CCe" on a new database, worked by keys
// beside the invoice screen: a letter begun for an issued NF-e, a short correction refused, F10
// saves the letter; "Enviar / Imprimir" after a refusal of the authority leaves it waiting,
// then registers it; a sent letter is only printed again and can be neither edited nor
// deleted.

namespace {

// Decodes the literal as UTF-8, which the accented messages compared below depend on.
QString S(const char *p)
{
    return QString::fromUtf8(p);
}

}  // namespace

TEST(TfMov_NotaFiscalCorrecaoPeloMenu, NovaCartaRecusasEnvioEReimpressao)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    // Declared outside the callback so that it outlives the main window's work, but created inside
    // it.
    std::unique_ptr<TSefazDeTeste> lSefaz;
    qint32 lNota = 0;
    QStringList lMensagens, lPassos, lPerguntas;
    // Three copies of the same answer, all noting the question in lPerguntas; a single question is
    // expected in the end.
    const QList<RespostasDialogos::TAcao> lRespostas(3, SimOuEsc(lPerguntas));
    const QString lTexto = S("ONDE SE LE PESO BRUTO 10 KG LEIA-SE PESO BRUTO 12 KG");
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        TMensagensDoOperador lCaptura(lMensagens);
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        lNota = NotaDeTeste(TBaseDadosPadrao::BD(), lOperador.Pasta.filePath(S("xml")));
        // A failed ASSERT here leaves only the callback; the test goes on after Executar, where
        // the incomplete lPassos fails too.
        ASSERT_EQ(EmitirNota(lNota), QString());
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_NotaFiscalDigitacao", "Mn_NFeCorrecao"}));
        auto *c = dynamic_cast<TfMov_NotaFiscalCorrecao *>(lMain->TelaAtiva());
        ASSERT_NE(c, nullptr);
        const auto lTocar = [&](std::vector<Passo> p) {
            TocarPassos(c, p);
            QApplication::processEvents();
        };
        lPassos << S("aberta:") + (c->PrincipalVisivel() ? S("Principal") : S("Consulta"));
        // The letter begun for the issued invoice, as the invoice screen begins it.
        c->gerarCartaCorrecaoAuto(lNota);
        auto *lMemo = c->findChild<QPlainTextEdit *>(S("DBMm_Correcao"));
        ASSERT_NE(lMemo, nullptr);
        lMemo->setFocus();
        // 12 characters, under the minimum of 15, so F10 must leave the screen in editing.
        QTest::keyClicks(lMemo, S("CURTA DEMAIS"));
        QTest::keyClick(lMemo, Qt::Key_F10);
        QApplication::processEvents();
        lPassos << S("curta:") + (c->EmEdicao() ? S("em edicao") : S("gravada"));
        // With everything selected, the typing replaces the short text instead of being added to
        // it.
        lMemo->selectAll();
        QTest::keyClicks(lMemo, lTexto);
        QTest::keyClick(lMemo, Qt::Key_F10);
        QApplication::processEvents();
        lPassos << S("gravada:") + (c->EmEdicao() ? S("em edicao") : S("gravada"));
        lMain->grab().save(lBuild.absoluteFilePath(S("tela_TfMov_NotaFiscalCorrecao_consulta.png")));
        // Refused by the authority: the letter stays waiting and shows again.
        lSefaz->SetRejeicaoEvento(594, S("Rejeicao: O numero de sequencia do evento informado e maior que o permitido"));
        lTocar({{.foco = "Grd_Grade", .tecla = Qt::Key_Home}, {.foco = "Btn_EnviarImprimir", .tecla = Qt::Key_Space}});
        lPassos << S("recusada:") + c->FCadastro->Campo(S("STATUS"))->DisplayText();
        // Code 0 with no text lifts the refusal, so the same waiting letter can be sent again with
        // the same button.
        lSefaz->SetRejeicaoEvento(0, QString());
        lTocar({{.foco = "Btn_EnviarImprimir", .tecla = Qt::Key_Space}});
        // Only the presence of the protocol is noted, not its number. The brackets are needed
        // because + binds tighter than ?:.
        lPassos << S("enviada:") + c->FCadastro->Campo(S("STATUS"))->DisplayText() + S(":")
                       + (c->FCns_NtFiscalNFE->Campo(S("PROTOCOLO_AUTORIZACAO"))->AsString().isEmpty() ? S("sem") : S("com"))
                       + S(" protocolo");
        // The preview is closed once it allows it; left open, it could be taken for the reprint's
        // preview in the later check.
        if (auto *v = dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva())) {
            Esperar([&] { return v->FCanClose; });
            v->close();
            QApplication::processEvents();
        }
        lMain->grab().save(lBuild.absoluteFilePath(S("tela_TfMov_NotaFiscalCorrecao_enviada.png")));
        // Sent: printed again only, no edit, no deletion.
        const int lEventos = lSefaz->Eventos();
        lTocar({{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Left},
                {.foco = "Grd_Grade", .tecla = Qt::Key_Home},
                {.foco = "Btn_EnviarImprimir", .tecla = Qt::Key_Space}});
        // The difference in the authority's event count must be 0: the reprint shows a preview
        // without sending anything.
        lPassos << S("reimpressa:") + (dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva()) ? S("previa") : S("sem previa"))
                       + S(":") + QString::number(lSefaz->Eventos() - lEventos);
        if (auto *v = dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva())) {
            Esperar([&] { return v->FCanClose; });
            v->close();
            QApplication::processEvents();
        }
        // F3 asks to edit the sent letter, which must only bring up the refusal message.
        lTocar({{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Left}, {.foco = "Grd_Grade", .tecla = Qt::Key_F3}});
        // The deletion asks for confirmation, noted in lPerguntas, and is still refused with a
        // message.
        lTocar({{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Left},
                {.foco = "Grd_Grade", .tecla = Qt::Key_Home},
                {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}});
        lPassos << S("depois:") + (c->EmEdicao() ? S("em edicao") : S("fora de edicao"));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lPassos, (QStringList{S("aberta:Consulta"), S("curta:em edicao"), S("gravada:gravada"),
                                    S("recusada:Aguardando"), S("enviada:Enviada:com protocolo"),
                                    S("reimpressa:previa:0"), S("depois:fora de edicao")}));
    EXPECT_EQ(lMensagens, (QStringList{S("Campo Correção deve ter no mínimo 15 caracteres!"),
                                       S("Erro ao enviar a CCe: 594 - Rejeicao: O numero de sequencia do evento informado e "
                                         "maior que o permitido"),
                                       S("Não pode editar correção ja enviada!"),
                                       S("Não pode excluir correção ja enviada!")}));
    EXPECT_EQ(lPerguntas, QStringList{S("Deseja realmente excluir a Correção?")});
    // Exactly one row with status 1 shows that the sent letter survived the deletion attempt and
    // that sending twice made no second one.
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_CORRECAO where STATUS = 1")), 1);
    // Ends the test authority while lOperador, whose folder it was given, still exists.
    lSefaz.reset();
}
