/*
 * Takes one guide through the national GNRE services and gives back its processed result.
 * ProcessarGNRE drives the steps in a fixed order: it sets up the component, fetches the state's
 * configuration into FConfigUF, has the batch built and sent, then polls ConsultarLote with the
 * receipt number until the batch ends or a limit is passed. FGNRE and FConfigUF carry data between
 * the steps, so the order cannot be changed. Failures are thrown, and OnProcessada gets the
 * finished guide before the preview opens. setCertificado has to come first: it loads the
 * company's settings.
 */
#include "gnre/TOtr_GNREWebService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include "DOZuDFeSSL.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "dfe/gnre/GNREComum.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGNREWebServices.h"
#include "dfe/gnre/TGuias.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "gnre/TDMRel_GnreImpressao.h"
#include "gnre/TOtr_DOZuGNREGuiaRL.h"
#include "gnre/TOtr_GnreGerador.h"
#include "uT_TipoComumException.h"

namespace {

TOtr_GNREWebService *gInstancia = nullptr;

const char *const kAindaProcessando = "Ainda em Processamento, tentando novamente!";

int Numero(const QString &pTexto)
{
    bool ok = false;
    const int v = pTexto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The dates of a result: DDMMYYYY ("00" as day: none), day/month/year or year-month-day.
TDateTime DataDoResultado(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1String("00")))
        return 0;
    QDate d;
    // The first ten characters are the date, so a time after it is dropped: "2024-03-15T10:20:00"
    // gives 15 March 2024. Without separators the text must be exactly eight long, as "15032024";
    // other lengths leave d invalid and the result is 0, no date.
    if (t.contains(QLatin1Char('-')))
        d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    else if (t.contains(QLatin1Char('/')))
        d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    else if (t.size() == 8)
        d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    return d.isValid() ? QDateToDateTime(d) : 0;
}

QString OuDaGuia(const QString &pValor, const QString &pDaGuia)
{
    return pValor.trimmed().isEmpty() ? pDaGuia : pValor;
}

QString ComBarra(QString pPasta)
{
    // File names are joined straight onto the folder, so it needs its closing slash; a folder that
    // has one stays unchanged, and the call can be repeated.
    if (!pPasta.endsWith(QLatin1Char('/')))
        pPasta += QLatin1Char('/');
    return pPasta;
}

QString PastaSchemasInstalacao()
{
    const QString lPasta = TInstalacaoSefaz::Atual().PathSchemasGNRE;
    return lPasta.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Schemas/GNRE/") : lPasta;
}

}  // namespace

TOtr_GNREWebService *TOtr_GNREWebService::getInstance()
{
    if (!gInstancia)
        gInstancia = new TOtr_GNREWebService();
    return gInstancia;
}

TOtr_GNREWebService::TOtr_GNREWebService()
    : FGNREDozu(TDOZuDFe::Create<TDOZuGNRE>())
{
    SetName(QStringLiteral("TOtr_GNREWebService"));
    FPastaXML = QCoreApplication::applicationDirPath() + QStringLiteral("/Gnre");
    // The schemas are read where the installation keeps them: there is no Windows drive to
    // copy them to, so no background copy runs and no step waits for one.
    FPastaXSD = PastaSchemasInstalacao();
    Aguardar = [](int pMs) {
        QElapsedTimer t;
        t.start();
        // Events are handled for up to 50 ms a turn, user input among them, so handlers can run
        // while ProcessarGNRE is still waiting. The 10 ms sleep keeps the loop from using the
        // processor all the time. Zero or a negative time returns at once.
        while (t.elapsed() < pMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
    };
    OnImprimir = [](const QString &pXml, bool pFile) { TOtr_DOZuGNREGuiaRL::Criar()->Imprimir(pXml, pFile); };
}

TOtr_GNREWebService::~TOtr_GNREWebService()
{
    if (gInstancia == this)
        gInstancia = nullptr;
}

void TOtr_GNREWebService::setCertificado(qint32 pEmpresaID)
{
    // A fresh component per company: nothing of another company's settings, service table
    // or certificate stays behind.
    FGNREDozu = TDOZuDFe::Create<TDOZuGNRE>();
    // The assignment above destroyed the old component, so references taken earlier through
    // Componente() are no longer valid.
    TDOZuGNRE &c = *FGNREDozu;
    const TGnreLayout lLayout = GSysCfg()->Empresa(pEmpresaID)->Fiscal()->NFe()->GNRELayout;
    // A layout other than 2.00 counts as 1.00. ArquivoSchema reads this version back to choose the
    // schema files.
    c.Configuracoes().Geral().SetVersaoDF(lLayout == GnreLayout_200 ? ve200 : ve100);
    std::unique_ptr<TOtr_DfeSetCfgDOZu> lCfg(TBase::Create<TOtr_DfeSetCfgDOZu>(nullptr, TBaseDadosPadrao::BD()));
    qint32 lEmpresa = pEmpresaID;
    lCfg->SetCfg(&c, lEmpresa);
}

void TOtr_GNREWebService::Progresso(const QString &pMensagem, int pPasso)
{
    if (FOnProgress)
        FOnProgress(nullptr, pMensagem, pPasso, 3, ProgressOp_Atualizar);
}

void TOtr_GNREWebService::NormalizarPastas()
{
    // Both folders are public and may be changed between calls, so each service step calls this
    // before joining a file name to them.
    FPastaXSD = ComBarra(FPastaXSD);
    FPastaXML = ComBarra(FPastaXML);
}

QString TOtr_GNREWebService::ArquivoSchema(const QString &pNome) const
{
    const bool v2 = FGNREDozu->Configuracoes().Geral().VersaoDF() == ve200;
    return pNome + (v2 ? QStringLiteral("_v2.00.xsd") : QStringLiteral("_v1.00.xsd"));
}

void TOtr_GNREWebService::ExigirSchema(const QString &pNome) const
{
    // Checked before the service is called, so a missing schema stops the step with nothing sent
    // by it. The folder has to end in a slash by now, hence NormalizarPastas runs first in each
    // step.
    const QString lArquivo = ArquivoSchema(pNome);
    if (!QFileInfo::exists(FPastaXSD + lArquivo))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Arquivo XSD de validação não encontrado! - ") + FPastaXSD +
                                             lArquivo);
}

void TOtr_GNREWebService::ConfigurarComponente()
{
    TConfiguracoesGNRE &c = FGNREDozu->Configuracoes();
    c.Arquivos().SetAdicionarLiteral(true);
    c.Arquivos().SetPathSalvar(FPastaXML);
    c.Arquivos().SetPathSchemas(ComBarra(FPastaXSD));
    c.Arquivos().SetSalvar(false);
    c.Geral().SetSalvar(false);
    c.WebServices().SetAjustaAguardaConsultaRet(false);
    c.WebServices().SetTimeOut(60000);
    c.WebServices().SetAguardarConsultaRet(5000);
    c.WebServices().SetIntervaloTentativas(3000);
    // Applies until GerarEnviarLote lowers it to 5; the next ProcessarGNRE passes here again and
    // puts 10 back.
    c.WebServices().SetTentativas(10);
    if (FGNRE)
        c.WebServices().SetUF(FGNRE->c01_ufFavorecida.trimmed());
    if (FAmbiente == 1)
        c.WebServices().SetAmbiente(taProducao);
    else if (FAmbiente == 2)
        c.WebServices().SetAmbiente(taHomologacao);
    // Calls the hook as it is at the time of the wait, so an Aguardar replaced later also serves
    // the component. It is set on each run because setCertificado swaps the component.
    FGNREDozu->Aguardar = [this](quint32 pMs) { Aguardar(int(pMs)); };
}

std::unique_ptr<TGNREResultado> TOtr_GNREWebService::ProcessarGNRE(TGNREGuia *pGNRE, bool pCourier)
{
    Progresso(QStringLiteral("Consultando Configurações do WebService"), 1);
    auto r = std::make_unique<TGNREResultado>();
    r->GNREGuia = pGNRE;
    // Only borrowed: the steps read and write the caller's guide through this pointer, so it must
    // live until the call ends. It is set before ConfigurarComponente, which takes the state from
    // it.
    FGNRE = pGNRE;
    FCourier = pCourier;
    ConfigurarComponente();
    ConsultarConfiguracoesUF();
    Progresso(QStringLiteral("Gerando/Enviando a GNRE"), 2);
    r->GNRERetornoGuia = GerarEnviarLote();
    Aguardar(r->GNRERetornoGuia->recibo.tempoEstimadoProc);

    const QString lRecibo = r->GNRERetornoGuia->recibo.numero;
    // Both counters cover the whole call and are not set back when the other kind of answer comes
    // between.
    int lRejeicoes703 = 0;
    int lEmProcessamento = 0;
    for (;;) {
        Progresso(QStringLiteral("Consultando lote da GNRE"), 3);
        r->GNREConsultaResult = ConsultarLote(pGNRE, lRecibo);
        const TGNREResultadoLoteRetorno &lLote = *r->GNREConsultaResult;
        const int lCodigo = lLote.situacaoProcess.codigo;
        // Still being processed. Forty such answers are waited on at 3 seconds each, 120 seconds
        // in all besides the calls themselves; the 41st throws, with the receipt number in the
        // message so the batch can be looked up later.
        if (lCodigo == 400 || lCodigo == 401) {
            // Not counted by the authority's rule; bounded here so a batch the service never
            // finishes cannot hold the screen for ever.
            if (++lEmProcessamento > kMaxEmProcessamento)
                throw TExceptionValidacao(
                    QStringLiteral("Lote da GNRE ainda em processamento. Consulte novamente mais tarde. Recibo: ") +
                    lRecibo);
            Progresso(QString::fromUtf8(kAindaProcessando), 3);
            Aguardar(3000);
            continue;
        }
        // 402 and 403 are the finished batches; a code outside the four handled here ends the call
        // with the service's own text.
        if (lCodigo != 402 && lCodigo != 403)
            throw TExceptionValidacao(QStringLiteral("Erro no processamento do lote :\r\n") + QString::number(lCodigo) +
                                      QStringLiteral(" - ") + lLote.situacaoProcess.descricao);
        bool l703 = false;
        for (const TGNREResultadoProcessadoErro &e : lLote.resultadoProcessadoErro)
            if (e.CodigoMotivoRej == 703) {
                l703 = true;
                break;
            }
        // The counter moves only when l703 is true. Answers 1 to 24 wait 3 seconds each, 72 in
        // all; at the 25th the test 25 < 25 fails and the answer goes on to the error below as an
        // ordinary rejection.
        if (l703 && ++lRejeicoes703 < kMaxRejeicao703) {
            Progresso(lCodigo == 403 ? QString::fromUtf8(kAindaProcessando)
                                     : QStringLiteral("Ainda em processamento, tentando novamente!"),
                      3);
            Aguardar(3000);
            continue;
        }
        // A 402 with even one rejection is an error too, so a result is returned only when its
        // rejection list is empty.
        if (lCodigo == 403 || !lLote.resultadoProcessadoErro.isEmpty()) {
            QString m = lCodigo == 403 ? QStringLiteral("Erro no processamento do lote :")
                                       : QStringLiteral("Erro no processamento do lote:");
            for (const TGNREResultadoProcessadoErro &e : lLote.resultadoProcessadoErro)
                m += QStringLiteral("\r\n") + QString::number(e.CodigoMotivoRej) + QStringLiteral(" - ") +
                     e.DescricaoMotivoRej +
                     (lCodigo == 403 ? QStringLiteral("( ") : QStringLiteral(" (")) + e.NomeCampo + QLatin1Char(')');
            throw TExceptionValidacao(m);
        }
        // The result is passed by reference and is destroyed if the preview throws, so the handler
        // must take its own copy of what it keeps.
        if (OnProcessada)
            OnProcessada(*r);
        // ConsultarLote has set this path and written the file by now, because only a finished
        // batch reaches this line.
        Imprimir(pGNRE->cControleInterno_PathArquivoLoteRet, true);
        return r;
    }
}

void TOtr_GNREWebService::ConsultarConfiguracoesUF()
{
    NormalizarPastas();
    ExigirSchema(QStringLiteral("consulta_config_uf"));
    bool ok = false;
    // A blank or non-numeric receita stops the guide here: "100099 " passes after trimming, while
    // "" or "10009-9" throws.
    const int lReceita = FGNRE->c02_Receita.trimmed().toInt(&ok);
    if (!ok)
        throw TExceptionValidacao(QStringLiteral("'") + FGNRE->c02_Receita + QStringLiteral("' não é um número válido"));
    TGNREConsultaUF &s = FGNREDozu->WebServices().ConsultaUF();
    s.Clear();
    s.Uf = FGNRE->c01_ufFavorecida.trimmed();
    s.receita = lReceita;
    const bool lOk = s.Executar();
    const TTConfigUf &a = s.GNRERetorno();
    if (!lOk || a.codigo != 450)
        throw Exception(QStringLiteral("Erro ao Consultar Configurações :") + QString::number(a.codigo) +
                        QStringLiteral(" - ") + a.descricao);

    // Filled apart and moved into FConfigUF at the very end, so an exception on the way leaves the
    // earlier configuration whole.
    auto c = std::make_unique<TGNREConfigUFResposta>();
    c->ambiente = FAmbiente;
    c->uf = a.Uf.left(2);
    c->situacaoConsulta.codigo = a.codigo;
    c->situacaoConsulta.descricao = a.descricao;
    c->exigeUFFavorecida = GNRE::Sim(a.exigeUfFavorecida);
    c->exigeReceita = GNRE::Sim(a.exigeReceita);
    // What the first receita demands, or the state for all its receitas (a flag outside the
    // receitas is read from the answer itself: the first one of its name).
    const TRetInfReceita *lPrimeira =
        a.InfReceita.retReceita.IsEmpty() ? nullptr : &a.InfReceita.retReceita[0].RetInfReceita;
    const QString lResposta = QString::fromUtf8(s.RetornoWS());
    // False for all flags when the state returned no receita. Otherwise the flag of the first
    // receita counts, or the first element of that name found in the raw answer, whichever says
    // yes.
    const auto Flag = [&](QString TRetInfReceita::*pCampo, const char *pNome) {
        if (!lPrimeira)
            return false;
        return GNRE::Sim(lPrimeira->*pCampo) ||
               GNRE::Sim(GNRE::ConteudoDoElemento(lResposta, QLatin1String(pNome)).trimmed());
    };
    c->exigeContribuinteEmitente = Flag(&TRetInfReceita::exigeContribuinteEmitente, "exigeContribuinteEmitente");
    c->exigeDataVencimento = Flag(&TRetInfReceita::exigeDataVencimento, "exigeDataVencimento");
    c->exigeConvenio = Flag(&TRetInfReceita::exigeConvenio, "exigeConvenio");
    c->exigeDataPagamento = Flag(&TRetInfReceita::exigeDataPagamento, "exigeDataPagamento");
    for (const TRetInfReceitaCollectionItem &i : a.InfReceita.retReceita) {
        TGNREReceitas r;
        const TRetInfReceita &x = i.RetInfReceita;
        // Kept as text because GerarEnviarLote compares it with the guide's code as text: 100099
        // becomes "100099" and has to match exactly.
        r.codigo = QString::number(x.codigo);
        r.descricao = x.descricao;
        r.courier = GNRE::Sim(x.courier);
        r.exigeDetalhamentoReceita = GNRE::Sim(x.exigeDetalhamentoReceita);
        r.exigeProduto = GNRE::Sim(x.exigeProduto);
        r.exigePeriodoReferencia = GNRE::Sim(x.exigePeriodoReferencia);
        r.exigePeriodoApuracao = GNRE::Sim(x.exigePeriodoApuracao);
        r.exigeParcela = GNRE::Sim(x.exigeParcela);
        r.exigeDocumentoOrigem = GNRE::Sim(x.exigeDocumentoOrigem);
        r.exigeContribuinteDestinatario = GNRE::Sim(x.exigeContribuinteDestinatario);
        // An empty text asks for the total, as any letter but "P".
        r.exigeValor = x.valorExigido.isEmpty() ? QChar() : x.valorExigido.at(0);
        r.exigeCampoAdicionais = GNRE::Sim(x.exigeCamposAdicionais);
        const auto Copiar = [](const auto &pLista, TGNRETiposBasicos &pDestino) {
            for (const auto &e : pLista)
                pDestino.append({QString::number(e.Entrada.codigo), e.Entrada.descricao});
        };
        Copiar(i.retDetalhamentoReceita, r.detalhementoReceitas);
        Copiar(i.retProduto, r.produtos);
        Copiar(i.retPeriodoApuracao, r.periodoApuracao);
        Copiar(i.retTipoDocumentoOrigem, r.tipoDocumentoOrigem);
        for (const auto &e : i.retCampoAdicional) {
            TGNREReceitasCamposAdicionais ca;
            ca.tipo = e.Entrada.tipo.isEmpty() ? QChar() : e.Entrada.tipo.at(0);
            ca.codigo = e.Entrada.codigo;
            ca.titulo = e.Entrada.titulo;
            ca.tamanho = e.Entrada.tamanho;
            ca.casasDecimais = e.Entrada.casasDecimais;
            ca.obrigatorio = GNRE::Sim(e.Entrada.obrigatorio);
            r.camposAdicionais.append(ca);
        }
        c->receitas.append(r);
    }
    FConfigUF = std::move(c);
}

std::unique_ptr<TGNREResultadoLoteRetorno> TOtr_GNREWebService::ConsultarLote(TGNREGuia *pGNRE,
                                                                             const QString &pNumeroRecibo)
{
    NormalizarPastas();
    ExigirSchema(QStringLiteral("lote_gnre_consulta"));
    FGNREDozu->Configuracoes().Arquivos().SetPathArqTXT(FPastaXML);
    TGNRERecibo &s = FGNREDozu->WebServices().Recibo();
    s.Clear();
    s.numeroRecibo = pNumeroRecibo;
    s.Executar();
    const TTResultLote_GNRE &a = s.GNRERetorno();

    auto r = std::make_unique<TGNREResultadoLoteRetorno>();
    r->situacaoProcess.codigo = s.codigo;
    r->situacaoProcess.descricao = s.descricao;
    r->ambiente = s.Ambiente == taProducao ? 1 : 2;
    r->numeroRecibo = pNumeroRecibo;
    r->ProtocoloLote = a.resInfoCabec.NumeroProtocoloLote;
    r->resultado = a.resultado.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    // An unfinished batch returns before the path is set and the file written, so the guide gets
    // no _RetLote file from it.
    if (s.codigo == 400 || s.codigo == 401)
        return r;

    // Written into the caller's guide, where ProcessarGNRE reads it for the preview. Document 1234
    // gives GNRE_REF_1234_RetLote.xml; a further poll of the same guide replaces that file.
    pGNRE->cControleInterno_PathArquivoLoteRet =
        FPastaXML + QStringLiteral("GNRE_REF_") + pGNRE->c04_docOrigem.trimmed() + QStringLiteral("_RetLote.xml");
    SalvarTexto(s.RetornoWS(), pGNRE->cControleInterno_PathArquivoLoteRet);
    for (const TGuiaCollectionItem &g : a.resGuia) {
        TGNREResultadoProcessado p;
        p.SequenciaGuia = QString::number(g.SequencialGuia);
        p.UFFavorecida = g.UFFavorecida.left(2);
        p.CodigoReceita = QString::number(g.CodReceita);
        p.EmitenteTipoDoc = qint8(g.TipoDocEmitente);
        p.EmitenteDocumento = g.DocEmitente;
        p.EmitenteRazaoSocial = g.RazaoSocialEmitente;
        p.EmitenteEndereco = g.EnderecoEmitente;
        p.EmitenteMunicipio = g.MunicipioEmitente;
        p.EmitenteUF = g.UFEmitente;
        p.EmitenteCEP = g.CEPEmitente;
        p.EmitenteTelefone = g.TelefoneEmitente;
        p.DestinatarioTipoDoc = qint8(g.TipoDocDestinatario);
        // Five values that are blank in the answer are taken from the guide that was sent: the
        // recipient's document and municipality, the product, the origin document and the
        // convenio.
        p.DestinatarioDocumento = OuDaGuia(g.DocDestinatario.trimmed(), pGNRE->c35_idContribuinteDestinatario);
        p.DestinatarioMunicipio = OuDaGuia(g.MunicipioDestinatario, pGNRE->c38_municipioDestinatario);
        p.Produto = OuDaGuia(g.Produto, pGNRE->c26_produto);
        p.NumDocOrigem = OuDaGuia(g.NumDocOrigem, pGNRE->c04_docOrigem);
        p.Convenio = OuDaGuia(g.Convenio.trimmed(), pGNRE->c15_convenio);
        p.InformacoesCompl = g.InfoComplementares;
        p.DataVencimento = DataDoResultado(g.DataVencimento);
        p.DataLimitePagto = DataDoResultado(g.DataLimitePagamento);
        p.PeriodoReferencia = g.PeriodoReferencia;
        p.MesAnoReferencia = g.MesAnoReferencia;
        p.Parcela = g.Parcela;
        p.ValorPrincipal = g.ValorPrincipal;
        p.AtualizacaoMonetaria = g.AtualizacaoMonetaria;
        p.Juros = g.Juros;
        p.Multa = g.Multa;
        p.RepresentacaoNumerica = g.RepresentacaoNumerica;
        p.CodigoBarras = g.CodigoBarras;
        p.QtdVias = g.QtdeVias;
        p.NroControle = g.NumeroControle;
        p.IdentGuia = g.IdentificadorGuia;
        r->resultadoProcessado.append(p);
    }
    // Filled by position: guide sequence, field name, reason code, description. The code is what
    // ProcessarGNRE compares with 703.
    for (const TRejeicaoGuiaCollectionItem &e : a.resRejeicaoGuia)
        r->resultadoProcessadoErro.append(
            {QString::number(e.SequencialGuia), e.NomeCampo.trimmed(), e.CodMotivoRejeicao, e.DescMotivoRejeicao.trimmed()});
    return r;
}

void TOtr_GNREWebService::SalvarTexto(const QByteArray &pTexto, const QString &pArquivo)
{
    QDir().mkpath(QFileInfo(pArquivo).absolutePath());
    QSaveFile f(pArquivo);
    // Stops at the first failure. After a short write commit is not reached, and QSaveFile drops
    // its temporary file when destroyed, leaving the target as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(pTexto) != pTexto.size() || !f.commit())
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo ") + pArquivo + QStringLiteral(": ") +
                                  f.errorString());
}

void TOtr_GNREWebService::Imprimir(const QString &pXMLLote, bool pFile)
{
    if (OnImprimir)
        OnImprimir(pXMLLote, pFile);
}

void TOtr_GNREWebService::ImprimirGNRE(const QList<TGNREResultadoProcessado> &pListResultadoProcessado)
{
    // The viewer frees the module with its window.
    (new TDMRel_GnreImpressao())->Gerar(pListResultadoProcessado);
}
