/*
 * Runs the web-service registration of boletos end to end and checks what it leaves in the
 * database, what was requested of the bank and what was printed. Most tests take a selection from
 * SelecaoWs(), call Execute(false) and read CONTA_PARCELA, CNAB_WS and CNAB_WS_LOG back with SQL.
 * The fixture's lists steer and record the simulated bank: Recusar makes it refuse an instalment,
 * Cair makes its call fail, and Registros keeps the requests in order. Registros accumulates
 * across runs, so a test either clears it or counts on the running total.
 */
#include "BaseBoletoWS.h"
#include <QWidget>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "cobranca/forms/RegistrarFormulariosCobranca.h"
#include "cobranca/forms/TJanelaProgressoWs.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "financeiro/TPortaFinanceiro.h"
#include "if_Progress.h"

namespace {

// Decodes as UTF-8 because some expected messages carry accents.
QString S2(const char *p) { return QString::fromUtf8(p); }

}  // namespace

TEST_F(BoletoWS, RegistraComPixGravaParcelasRegistrosELogEImprimeSemNovoEnvio)
{
    auto s = SelecaoWs();
    ASSERT_EQ(s->DtSet()->RecordCount(), 3);
    s->Execute(false);
    EXPECT_EQ(Registros, (QStringList{S2("2001"), S2("2002"), S2("2003")}));
    // The three conditions sit in one query, so an instalment with only part of its confirmation
    // stored lowers the count below 3.
    EXPECT_EQ(Inteiro(S2("select count(*) from CONTA_PARCELA where FK_CONTA = 200 and CNAB_STATUS = 2 and "
                         "CHK_CNAB_CONFIRMADO = 'S' and TIPO_GERACAO_BOLETO = 2")),
              3);
    EXPECT_EQ(Texto(S2("select BOLETO_LINHA_DIGITAVEL from CONTA_PARCELA where ID = 2002")), S2("LD2002"));
    EXPECT_EQ(Texto(S2("select BOLETO_CODIGO_BARRAS from CONTA_PARCELA where ID = 2002")), S2("CB2002"));
    EXPECT_EQ(Texto(S2("select BOLETO_QRCODE_PIX from CONTA_PARCELA where ID = 2002")), S2("000201PIXBB2002"));
    // The full number is produced during the run, so only its presence is checked, not a fixed
    // value.
    EXPECT_FALSE(Texto(S2("select BOLETO_NOSSONUM_COMPLETO from CONTA_PARCELA where ID = 2002")).isEmpty());
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS where FK_CONTA_PARCELA in (2001, 2002, 2003)")), 3);
    // An issue is logged with TIPO 0 and no alteration code; STATUS_RETORNO 0 marks an accepted
    // answer, against 1 for a refused one.
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS_LOG where STATUS_RETORNO = 0 and TIPO = 0 and "
                         "CODIGO_SITUACAO_BOLETO = '1' and ALTERACAO_CODIGO is null")),
              3);
    EXPECT_TRUE(Eventos.contains(S2("gera_boleto_ws")));
    // Printed through the component's forms with the bank's PIX text.
    ASSERT_EQ(FComponente->Componente.size(), 1);
    EXPECT_TRUE(FComponente->Componente.first().contains(S2("000201PIXBB2001"))) << FComponente->Componente.first().toStdString();
    EXPECT_FALSE(LogsWs().contains(kWsSegredo));

    // Registered: printed again with what the bank answered, without a request or a log row.
    auto s2 = SelecaoWs();
    s2->Execute(false);
    // The list was not cleared after the first run, so 3 means the second run sent nothing; a
    // resend would make it 6.
    EXPECT_EQ(Registros.size(), 3);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS_LOG")), 3);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS")), 3);
    // A run adds one entry however many instalments it prints: three instalments gave one entry,
    // and the reprint brings the total to two.
    ASSERT_EQ(FComponente->Componente.size(), 2);
    EXPECT_TRUE(FComponente->Componente.last().contains(S2("000201PIXBB2003")));
}

TEST_F(BoletoWS, VencidaSemRegistroRecusadaMesmoIgnorandoVencimento)
{
    Executar(S2("update CONTA_PARCELA set DATA_VENCIMENTO = current_date - 1 where ID = 2002"));
    auto s = SelecaoWs();
    // The flag is already on in this selection, so the refusal below shows that it does not cover
    // an overdue instalment that was never registered.
    ASSERT_TRUE(s->FIgnoraVencto);
    const QString m = ErroDe([&] { s->Execute(false); });
    // Only the start is compared, because the date that follows changes with the day of the run.
    EXPECT_TRUE(m.startsWith(S2("Data de vencimento do boleto menor que data atual!\rDocumento: 200-2\rData.....: ")))
        << m.toStdString();
    // One overdue instalment stops the whole run before any request: 2001 and 2003 are not sent
    // either, and none of the three keeps a number.
    EXPECT_TRUE(Registros.isEmpty());
    EXPECT_EQ(Inteiro(S2("select count(*) from CONTA_PARCELA where FK_CONTA = 200 and NOSSO_NUMERO is not null")), 0);

    // Once registered, its past due date no longer stops a reprint.
    Executar(S2("update CONTA_PARCELA set DATA_VENCIMENTO = current_date + 5 where ID = 2002"));
    // The due date has to be in the future for this run to register 2002; it is moved back to
    // yesterday only afterwards.
    SelecaoWs()->Execute(false);
    Executar(S2("update CONTA_PARCELA set DATA_VENCIMENTO = current_date - 1 where ID = 2002"));
    EXPECT_TRUE(ErroDe([&] { SelecaoWs()->Execute(false); }).isEmpty());
    // These three requests come from the registering run alone: the refused run before it and the
    // reprint after it add none.
    EXPECT_EQ(Registros.size(), 3);
}

TEST_F(BoletoWS, RecusadoMantemNossoNumeroESituacaoSemRegistro)
{
    Recusar << S2("2002");
    auto s = SelecaoWs();
    // A refusal by the bank does not raise: the run goes on to 2003 and the message is collected
    // in Erros().
    s->Execute(false);
    // Read back from the table because the run generates it; it is compared again after the second
    // run to show that the number is reused.
    const QString lNosso = Texto(S2("select NOSSO_NUMERO from CONTA_PARCELA where ID = 2002"));
    EXPECT_FALSE(lNosso.isEmpty());
    EXPECT_TRUE(s->Erros().contains(S2("Erro ao enviar o boleto de nosso numero:") + lNosso +
                                    S2(" | Erro:Nosso numero ja incluido anteriormente")))
        << s->Erros().join(u'|').toStdString();
    // The status may be null or 0 for an unregistered instalment, and coalesce accepts both.
    EXPECT_EQ(Inteiro(S2("select coalesce(CNAB_STATUS, 0) from CONTA_PARCELA where ID = 2002")), 0);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS where FK_CONTA_PARCELA = 2002")), 0);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS where FK_CONTA_PARCELA in (2001, 2003)")), 2);
    EXPECT_EQ(Inteiro(S2("select STATUS_RETORNO from CNAB_WS_LOG where FK_CONTA_PARCELA = 2002")), 1);
    EXPECT_EQ(Texto(S2("select REJEICAO_MENSAGEM from CNAB_WS_LOG where FK_CONTA_PARCELA = 2002")),
              S2("Nosso numero ja incluido anteriormente"));

    // Sent again with the same number; the bank now takes it.
    Recusar.clear();
    SelecaoWs()->Execute(false);
    EXPECT_EQ(Texto(S2("select NOSSO_NUMERO from CONTA_PARCELA where ID = 2002")), lNosso);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS where FK_CONTA_PARCELA = 2002")), 1);
    EXPECT_EQ(Registros.count(S2("2001")), 1);  // the registered ones are not sent twice
}

TEST_F(BoletoWS, FalhaDepoisDeDuasConfirmacoesMantemAsDuasRegistradas)
{
    // Unlike a refusal, a failed call makes Execute raise, and there is no answer to store for
    // 2003.
    Cair << S2("2003");
    auto s = SelecaoWs();
    const QString m = ErroDe([&] { s->Execute(false); });
    EXPECT_FALSE(m.isEmpty());
    // The answers already received must outlive the exception, since the bank has registered those
    // two and a resend would repeat them.
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS where FK_CONTA_PARCELA in (2001, 2002)")), 2);
    EXPECT_EQ(Inteiro(S2("select count(*) from CONTA_PARCELA where ID in (2001, 2002) and CNAB_STATUS = 2")), 2);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS where FK_CONTA_PARCELA = 2003")), 0);
    // The next run sends only the one the bank never answered.
    Cair.clear();
    // Cleared so that the list below holds the second run's requests only.
    Registros.clear();
    SelecaoWs()->Execute(false);
    EXPECT_EQ(Registros, QStringList{S2("2003")});
}

// The answers go in one transaction; when the database refuses one of them, the others are
// still stored one by one and the run reports the refusal.
TEST_F(BoletoWS, RespostaRecusadaPeloBancoDeDadosNaoLevaAsOutras)
{
    Executar(S2("create exception E_CNAB_WS_TESTE 'registro recusado pelo teste'"));
    // Fires for 2002 alone, so the joint insert of the three answers fails while 2001 and 2003 can
    // still be stored one by one.
    Executar(S2("create trigger TG_CNAB_WS_TESTE for CNAB_WS before insert as begin "
                "if (new.FK_CONTA_PARCELA = 2002) then exception E_CNAB_WS_TESTE; end"));
    auto s = SelecaoWs();
    const QString m = ErroDe([&] { s->Execute(false); });
    EXPECT_TRUE(m.contains(S2("registro recusado pelo teste"))) << m.toStdString();
    // All three requests went out before the database refused anything, so the refusal concerns
    // storing the answer, not sending.
    EXPECT_EQ(Registros, (QStringList{S2("2001"), S2("2002"), S2("2003")}));
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS where FK_CONTA_PARCELA in (2001, 2003)")), 2);
    EXPECT_EQ(Inteiro(S2("select count(*) from CONTA_PARCELA where ID in (2001, 2003) and CNAB_STATUS = 2 and "
                         "BOLETO_LINHA_DIGITAVEL starting 'LD'")),
              2);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS_LOG where FK_CONTA_PARCELA in (2001, 2003)")), 2);
    // The refused one is left unregistered, with nothing half-stored.
    EXPECT_EQ(Inteiro(S2("select coalesce(CNAB_STATUS, 0) from CONTA_PARCELA where ID = 2002")), 0);
    // Status, registration and log of one instalment stand or fall together, so its log row is
    // missing too.
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS_LOG where FK_CONTA_PARCELA = 2002")), 0);
    // Since the run ends in an error, nothing is printed, not even the two instalments that were
    // stored.
    EXPECT_TRUE(FComponente->Componente.isEmpty());

    // The trigger must go before the next run, or 2002 would be refused again.
    Executar(S2("drop trigger TG_CNAB_WS_TESTE"));
    Registros.clear();
    SelecaoWs()->Execute(false);
    EXPECT_EQ(Registros, QStringList{S2("2002")});
    // Two rows from the first run plus the one for 2002 make 3; a duplicate for 2001 or 2003 would
    // show here.
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS")), 3);
}

TEST_F(BoletoWS, TituloDaParcelaSoDepoisDeRegistrado)
{
    // An instalment that exists but is not registered and an id that does not exist give different
    // messages.
    EXPECT_EQ(ErroDe([] { TSel_CtaReceberGerarBoleto::GerarTitulosParcelaBoletoWeb(2001, true); }),
              S2("Não foi possível realizar a consulta do documento: 200-1 pois o boleto ainda não foi gerado!"));
    EXPECT_EQ(ErroDe([] { TSel_CtaReceberGerarBoleto::GerarTitulosParcelaBoletoWeb(9999, false); }),
              S2("Nenhuma parcela encontrada para gerar o título"));
    SelecaoWs()->Execute(false);
    auto t = TSel_CtaReceberGerarBoleto::GerarTitulosParcelaBoletoWeb(2001, true);
    // The title is rebuilt from what the registration stored, so it already carries the
    // confirmation and the typed line without another run.
    EXPECT_TRUE(t->WsConfirmado());
    EXPECT_EQ(t->WsLinhaDigitavel(), S2("LD2001"));
    EXPECT_EQ(TSel_CtaReceberGerarBoleto::GerarTitulosContaBoletoWeb(200, true).size(), 3u);
}

TEST_F(BoletoWS, LogDeBaixaGuardaOCodigoDaAlteracao)
{
    TOtr_CobBanc_TiTulo t;
    t.SetSeuNumero(S2("2001"));
    // The same title, with occurrence 2 set, is logged twice below; the kind of log decides
    // whether that code is kept. The TIPO 2 row stores it and the TIPO 0 row leaves it null.
    t.SetTipoOcorrencia(TCobBanc_TipoOcorrencia(2));
    t.SetWsConfirmado(true);
    t.SetWsCodigoSituacao(S2("7"));
    TSel_CtaReceberGerarBoleto::IncluirLogWs(t, CobBancWsTp_Baixa);
    TSel_CtaReceberGerarBoleto::IncluirLogWs(t, CobBancWsTp_Emissao);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS_LOG where TIPO = 2 and ALTERACAO_CODIGO = 2")), 1);
    // On failure, shows each row as type, alteration code and return status. The coalesce matters:
    // a null code would make the whole concatenation null and list() would skip that row.
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS_LOG where TIPO = 0 and ALTERACAO_CODIGO is null")), 1)
        << Texto(S2("select list(TIPO || ':' || coalesce(ALTERACAO_CODIGO, -1) || ':' || STATUS_RETORNO) from CNAB_WS_LOG")).toStdString();
}

// The billing screen's "Sair / Gerar Boletos" road: the registration shows its steps in the
// progress window (bar hidden), which is gone before the boletos print.
TEST_F(BoletoWS, GerarBoletosDaFaturaMostraOProgressoDoRegistro)
{
    RegistrarFormulariosCobranca();
    // Wraps the real window: forwards each message to it, then records what it shows. The results
    // go through pointers to the test's locals because the code under test owns the spy and
    // destroys it before the checks.
    struct TEspiao : IJanelaProgressoWs {
        TJanelaProgressoWs Real;
        QStringList *Vistas;
        int *Fechadas;
        void Mensagem(const QString &m) override
        {
            Real.Mensagem(m);
            // Read after forwarding, so the recorded text and visibility are the window's own
            // state and not the argument.
            const Tf_Progress *j = Real.Janela();
            *Vistas << j->Mensagem() + (j->Showing() ? S2("") : S2(" (oculta)")) +
                           (j->ProgressBarVisivel() ? S2(" (com barra)") : S2(""));
            // Saves a picture at the fourth message, the sending step; without a widget behind the
            // form the step is skipped.
            if (auto *w = qobject_cast<QWidget *>(j->Janela()->Objeto()); w && Vistas->size() == 4)
                w->grab().save(S2(ZELNAR_BUILD_DIR "/tela_progresso_registro_ws.png"));
        }
        // Destruction counts as closing the window.
        ~TEspiao() override { ++*Fechadas; }
    };
    QStringList lVistas;
    // The -1 tells "never printed" from 0, which would mean printed with the window still open.
    int lFechadas = 0, lFechadasAoImprimir = -1;
    // The factory is shared static state, so it is kept here and put back after the run; the
    // replacement refers to locals of this test.
    const auto lFabrica = TSel_CtaReceberGerarBoleto::JanelaProgresso();
    ASSERT_TRUE(lFabrica);
    TSel_CtaReceberGerarBoleto::JanelaProgresso() = [&] {
        auto e = std::make_unique<TEspiao>();
        e->Vistas = &lVistas;
        e->Fechadas = &lFechadas;
        return std::unique_ptr<IJanelaProgressoWs>(std::move(e));
    };
    // Copies the counter at the moment of printing, which proves the order and not just that both
    // things happened.
    FComponente->AoImprimir = [&] { lFechadasAoImprimir = lFechadas; };
    std::unique_ptr<TMov_ContaReceber> c(TBase::Create<TMov_ContaReceber>(nullptr));
    TMov_ContaParcela *p = TBase::Create<TMov_ContaParcela>(c.get());
    c->LoadFromDB({Variant(200)});
    p->LoadFromDB({Variant(200)});
    TPortaFinanceiro::Instancia().GerarBoletos(c.get(), p);
    TSel_CtaReceberGerarBoleto::JanelaProgresso() = lFabrica;
    TPortaFinanceiro::Instancia().GerarBoletos = nullptr;
    EXPECT_EQ(Registros.size(), 3);
    // One message for each of the three instalments, then a single one for sending. The absence of
    // suffixes means the window was showing and its bar hidden each time.
    EXPECT_EQ(lVistas, (QStringList{S2("Gerando boletos..."), S2("Gerando boletos..."), S2("Gerando boletos..."),
                                    S2("Enviando boletos para o banco...")}));
    EXPECT_EQ(lFechadas, 1);
    EXPECT_EQ(lFechadasAoImprimir, 1);
    EXPECT_EQ(FComponente->Componente.size(), 1);
}
