/*
 * Tests of the dispatcher TBoletoWS without a network: a stub writer and a stub reader take the
 * place of one bank's pair, and a callback takes the place of sleeping. Enviar walks the title
 * list, asks the writer for a request, sends it, and hands the trimmed answer and the request to
 * the reader. The stubs write what they see into a TRegistro owned by the fixture, which the tests
 * read once Enviar has returned. The later tests use the real pairs to check how one is chosen,
 * how failures surface and how log lines are filtered and masked.
 */
#include "BoletoWSTeste.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/ws/UtilBoletoWS.h"

#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <thread>

namespace {

// What the test writer saw, shared with the test.
struct TRegistro {
    QList<int> Envios;              // title positions sent, -1 for a list query
    QList<int> EnviosAntesDaPausa;  // how many had been sent at each pause
    QSet<int> Recusados;            // positions the "bank" refuses
    std::thread::id Thread;
};

// Holds the record by reference because the dispatcher owns the writer, while the test needs the
// data from outside it.
class TWriterTeste : public TBoletoWSClass {
public:
    TWriterTeste(TBoletoWS *AWS, TRegistro &AReg) : TBoletoWSClass(AWS), FReg(AReg)
    {
        // A low limit lets five titles trigger two pauses.
        FQuantidadeMaximoEnvioIntervalo = 2;
        FIntervaloEnvio = 1000;
    }
    QString GerarRemessa() override
    {
        return FTitulo ? FTitulo->NossoNumero() : QString();
    }
    bool Enviar() override
    {
        // A list query runs with no current title, so it is recorded as -1 instead of a list
        // position.
        const int i = FTitulo ? FBoleto->ListadeBoletos().IndexOf(FTitulo) : -1;
        FReg.Envios << i;
        FReg.Thread = std::this_thread::get_id();
        // The padding is there so that the reader's copy shows whether the dispatcher trimmed the
        // answer.
        FRetornoWS = QStringLiteral("  resposta %1  ").arg(i);
        return !FReg.Recusados.contains(i);
    }

private:
    TRegistro &FReg;
};

// Keeps one "index:answer:request" entry for each call, which shows both the order of reading and
// what the dispatcher passed in.
class TLeitorTeste : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    bool RetornoEnvio(int AIndex) override
    {
        Lidos << QStringLiteral("%1:%2:%3").arg(AIndex).arg(FRetWS, FEnvWS);
        return true;
    }
    QStringList Lidos;
};

class TBoletoWSPar : public TBoletoWS {
public:
    TBoletoWSPar(TDOZuBoleto *ABoleto, TRegistro &AReg, TDormir ADormir) : TBoletoWS(ABoleto, ADormir), FReg(AReg) {}

protected:
    TPar CriarPar(TDOZuTipoCobranca ABanco) override
    {
        // One bank code is diverted to the stubs; the others still get the pair of the base class.
        if (ABanco != cobBancoDoBrasilAPI)
            return TBoletoWS::CriarPar(ABanco);
        return {std::make_unique<TWriterTeste>(this, FReg), std::make_unique<TLeitorTeste>(Boleto())};
    }

private:
    TRegistro &FReg;
};

class Despachante : public TBoletoWSTeste {
protected:
    std::unique_ptr<TBoletoWSPar> NovoDespachante()
    {
        // Replaces the real sleep. It notes how many requests had gone out at that moment, so a
        // test can tell where a pause fell and not just how long it was. It captures the fixture,
        // which must outlive the dispatcher.
        return std::make_unique<TBoletoWSPar>(Boleto.get(), Reg, [this](quint32 ms) {
            Pausas.append(ms);
            Reg.EnviosAntesDaPausa << Reg.Envios.size();
        });
    }
    TRegistro Reg;
};

TEST_F(Despachante, PausaDepoisDoTerceiroEDoQuintoPedido)
{
    for (int i = 0; i < 5; ++i)
        NovoTitulo(100 + i);
    auto ws = NovoDespachante();
    EXPECT_TRUE(ws->Enviar());
    EXPECT_EQ(Reg.Envios, (QList<int>{0, 1, 2, 3, 4}));
    // With a limit of 2, the pauses come once 3 and then 5 requests have gone out, not after 2 and
    // 4.
    EXPECT_EQ(Reg.EnviosAntesDaPausa, (QList<int>{3, 5}));
    EXPECT_EQ(Pausas, (QList<quint32>{1000, 1000}));
    // The cast holds because CriarPar built this reader for the bank in use. The same reader
    // serves all five titles.
    auto *l = static_cast<TLeitorTeste *>(ws->Retorno());
    ASSERT_EQ(l->Lidos.size(), 5);
    EXPECT_EQ(l->Lidos[1], QStringLiteral("1:resposta 1:0000000101"));  // answer trimmed, request kept
}

TEST_F(Despachante, TodosEnviadosMasUmaRecusaFalhaOEnvio)
{
    for (int i = 0; i < 3; ++i)
        NovoTitulo(100 + i);
    // Refusing the middle title shows that the loop goes on to the last one and still reports
    // failure.
    Reg.Recusados = {1};
    auto ws = NovoDespachante();
    EXPECT_FALSE(ws->Enviar());
    EXPECT_EQ(Reg.Envios, (QList<int>{0, 1, 2}));
}

TEST_F(Despachante, ListaVaziaSoParaConsulta)
{
    auto ws = NovoDespachante();
    EXPECT_FALSE(ws->Enviar());  // tpInclui with no titles sends nothing
    EXPECT_TRUE(Reg.Envios.isEmpty());
    // A query needs no titles: the writer is called once with none, and the reader gets index 0
    // and an empty request.
    Boleto->Configuracoes().WebService().SetOperacao(tpConsulta);
    EXPECT_TRUE(ws->Enviar());
    EXPECT_EQ(Reg.Envios, QList<int>{-1});
    EXPECT_EQ(static_cast<TLeitorTeste *>(ws->Retorno())->Lidos, QStringList{QStringLiteral("0:resposta -1:")});
}

TEST_F(Despachante, EnviaForaDaThreadQuandoPedido)
{
    NovoTitulo();
    auto ws = NovoDespachante();
    ws->SetSempreEmSegundoPlano(true);
    EXPECT_TRUE(ws->Enviar());
    // Reg.Thread can be read here because Enviar waits for the background send, as the false
    // result for the refused title below also shows.
    EXPECT_NE(Reg.Thread, std::this_thread::get_id());
    Reg.Recusados = {0};
    EXPECT_FALSE(ws->Enviar());
}

TEST_F(Despachante, EscolhaDoParPorBancoEVersao)
{
    struct Caso {
        const char *Nome;
        TDOZuTipoCobranca Banco;
        const char *Versao;
        const char *Writer;  // empty: refused
    };
    const Caso kCasos[] = {
        {"bb_api", cobBancoDoBrasilAPI, "1.2", "TBoletoW_BancoBrasil_API"},
        {"bb_soap", cobBancoDoBrasilWS, "1.2", "TBoletoW_BancoBrasil"},
        {"itau_padrao", cobItau, "1.2", ""},
        {"itau_v3", cobItau, "v3", ""},
        {"nenhum", cobNenhum, "1.2", "TBoletoWSClass"},
    };
    for (const Caso &c : kCasos) {
        Boleto->Configuracoes().WebService().SetVersaoDF(QString::fromLatin1(c.Versao));
        TBoletoWS ws(Boleto.get());
        try {
            ws.SetBanco(c.Banco);
            EXPECT_EQ(ws.Writer()->ClassName(), QString::fromLatin1(c.Writer)) << c.Nome;
        } catch (const EDOZuBoletoWSException &E) {
            // Reached when the pair is refused. A bank that should have been accepted has a writer
            // name in the table, so the comparison with an empty text fails.
            EXPECT_EQ(QString::fromLatin1(c.Writer), QString()) << c.Nome;
            EXPECT_EQ(E.Message(),
                      QStringLiteral("Versão não implementada ou descontinuada pelo banco, verifique qual utilizar."));
            EXPECT_EQ(ws.Retorno(), nullptr);
        }
    }
}

TEST_F(Despachante, BancoSemServicoFalhaComMetodoNaoImplementado)
{
    // This bank code gets the base writer, whose GerarRemessa raises. The error reaches the caller
    // with the prefix "Erro: " and is logged as well.
    Boleto->Banco().SetTipoCobranca(cobNenhum);
    NovoTitulo();
    try {
        Boleto->Enviar();
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erro: TBoletoWSClassMetodo Gerar Remessa nao Implementado "));
    }
    EXPECT_TRUE(TextoDosLogs().contains(QStringLiteral("Falha Envio: TBoletoWS")));
}

TEST_F(Despachante, NivelDoLogEHandlerDoHospedeiro)
{
    TDOZuArquivos &a = Boleto->Configuracoes().Arquivos();
    a.SetLogNivel(logNormal);
    QStringList lRecebidas;
    bool lTratar = false;
    // The handler sees a line even when the level would keep it out of the file, and setting
    // ATratado to true gets that line written anyway.
    a.OnGravarLog = [&](const QString &ALinha, bool &ATratado) {
        lRecebidas << ALinha;
        ATratado = lTratar;
    };
    TBoletoWS ws(Boleto.get());
    ws.DoLog(QStringLiteral("detalhe um"), logParanoico);
    lTratar = true;
    ws.DoLog(QStringLiteral("detalhe dois ") + kClientSecret, logParanoico);
    ws.DoLog(QStringLiteral("nada"), logNenhum);
    const QString lLog = TextoDosLogs();
    EXPECT_FALSE(lLog.contains(QStringLiteral("detalhe um")));
    EXPECT_TRUE(lLog.contains(QStringLiteral("detalhe dois ***")));
    // Two lines, not three: the one sent with logNenhum does not reach the handler.
    EXPECT_EQ(lRecebidas.size(), 2);
    EXPECT_FALSE(lRecebidas.join(u' ').contains(kClientSecret));  // the host's handler gets masked lines too
    EXPECT_EQ(ws.ArquivoLog(), QDir(Pasta.path()).filePath(QStringLiteral("ArqBoletoWS.log")));
    // "dd/mm/yy hh:nn:ss:zzz -03:00 - text"
    static const QRegularExpression kLinha(
        QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} [+-]\\d\\d:\\d\\d - detalhe dois"));
    // The pattern is anchored at the start of the log text, so this also shows that nothing was
    // written before "detalhe dois".
    EXPECT_TRUE(kLinha.match(lLog).hasMatch()) << lLog.toStdString();
    EXPECT_TRUE(lLog.endsWith(QStringLiteral("\r\n")));
}

}  // namespace
