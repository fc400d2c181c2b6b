#include "TNFeWebServicesServicos.h"

#include "DOZuChaveAcesso.h"
#include "EDOZuNFeException.h"
#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"
#include "TNotasFiscais.h"
#include "TProcNFe.h"
#include "dznConversao.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace NFeWS;

namespace {

const QByteArray kDeclaracaoUTF8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A version read from an answer goes into an attribute: digits and one point only.
QString VersaoValidada(const QString &AVersao, const QString &APadrao)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,2}\\.[0-9]{2}$"));
    return re.match(AVersao).hasMatch() ? AVersao : APadrao;
}

} // namespace

// ---------------------------------------------------------------- TConsSitNFe

QString TConsSitNFe::GerarXML() const
{
    return QStringLiteral("<consSitNFe xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb><xServ>CONSULTAR</xServ>"
                          "<chNFe>%4</chNFe></consSitNFe>")
        .arg(kNameSpaceNFe, Escapar(Versao), Ambiente(tpAmb), Escapar(chNFe));
}

QString TConsSitNFe::ObterNomeArquivo() const { return DigitosDaChave(chNFe) + QStringLiteral("-ped-sit.xml"); }

// ---------------------------------------------------------------- TNFeConsulta

TNFeConsulta::TNFeConsulta(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeWebService(AOwner), FNotasFiscais(ANotasFiscais)
{
    TNFeConsulta::Clear();
}

TNFeConsulta::~TNFeConsulta() = default;

void TNFeConsulta::Clear()
{
    TNFeWebService::Clear();
    FPStatus = stNFeConsulta;
    FPLayout = LayNfeConsulta;
    FPArqEnv = QStringLiteral("ped-sit");
    FPArqResp = QStringLiteral("sit");
    FverAplic.clear();
    FXMotivo.clear();
    FProtocolo.clear();
    Fversao.clear();
    FRetNFeDFe.clear();
    FArquivosEventos.clear();
    FcStat = 0;
    FDhRecbto = 0;
    if (FPConfiguracoes) {
        FTpAmb = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
    FprotNFe = std::make_unique<TProcDFe>(QString(), QStringLiteral("xmlns=\"%1\"").arg(kNameSpaceNFe),
                                          QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    FretCancNFe = std::make_unique<TRetCancNFe>();
    FprocEventoNFe = std::make_unique<TRetEventoNFeCollection>();
}

void TNFeConsulta::SetNFeChave(const QString &AValue)
{
    if (AValue == FNFeChave)
        return;
    const QString chave = DigitosDaChave(AValue);
    if (!ValidarChaveAcesso(chave))
        throw EDOZuNFeException(QStringLiteral("Chave \"") + AValue + QStringLiteral("\" inválida."));
    FNFeChave = chave;
}

void TNFeConsulta::DefinirServicoEAction()
{
    const QString p = GerarPrefixoServico();
    const TGeralConfNFe &g = FPConfiguracoesNFe->Geral();
    if (g.VersaoDF() == ve400) {
        ServicoEAction400(QStringLiteral("NFeConsultaProtocolo4"), QStringLiteral("nfeConsultaNF"));
        return;
    }
    const bool bahia = FPConfiguracoes->WebServices().UFCodigo() == 29 && g.ModeloDF() == moNFe
        && g.VersaoDF() == ve310 && g.FormaEmissao() == teNormal;
    FPServico = p + (bahia ? QStringLiteral("NfeConsulta") : QStringLiteral("NfeConsulta2"));
    FPSoapAction = FPServico;
}

void TNFeConsulta::DefinirURL()
{
    const TGeralConfNFe &g = FPConfiguracoesNFe->Geral();
    const TdznModeloDF modelo = ModeloDaChave(FNFeChave, g.ModeloDF());
    FcUF = ChaveAcessoCodigoUF(FNFeChave);
    FTpAmb = FNotasFiscais.IsEmpty() ? FPConfiguracoes->WebServices().Ambiente() : FNotasFiscais[0].NFe().Ide.tpAmb;
    const QString autoridade = AutoridadeDaEmissao(g.FormaEmissao(), CodigoIBGEParaSiglaUF(FcUF));
    LerEndereco(ModeloDFToPrefixo(modelo), autoridade, FTpAmb, LayNfeConsulta, VersaoDFToDbl(g.VersaoDF()));
}

void TNFeConsulta::DefinirDadosMsg()
{
    TConsSitNFe cons;
    cons.tpAmb = FTpAmb;
    cons.chNFe = FNFeChave;
    cons.Versao = FPVersaoServico;
    FPDadosMsg = cons.GerarXML().toUtf8();
}

void TNFeConsulta::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirIntegrador(VersaoDFToStr(FPConfiguracoesNFe->Geral().VersaoDF()), QStringLiteral("NfeConsulta2Soap12"));
}

void TNFeConsulta::LerResposta(const TRetConsSitNFe &ARet, bool &AProtocoloAchado)
{
    Fversao = ARet.versao;
    FTpAmb = ARet.tpAmb;
    FverAplic = ARet.verAplic;
    FcStat = ARet.cStat;
    FXMotivo = ARet.xMotivo;
    FcUF = ARet.cUF;
    FPMsg = FXMotivo;

    if (ARet.retCancNFe.cStat > 0) {
        *FretCancNFe = ARet.retCancNFe;
        FProtocolo = ARet.retCancNFe.nProt;
        FDhRecbto = ARet.retCancNFe.dhRecbto;
        FPMsg = ARet.xMotivo;
        AProtocoloAchado = true;
    }

    TProcDFe &p = *FprotNFe;
    p.PathDFe = ARet.protNFe.PathDFe;
    p.PathRetConsReciDFe = ARet.protNFe.PathRetConsReciDFe;
    p.PathRetConsSitDFe = ARet.protNFe.PathRetConsSitDFe;
    p.tpAmb = ARet.protNFe.tpAmb;
    p.verAplic = ARet.protNFe.verAplic;
    p.chDFe = ARet.protNFe.chDFe;
    p.dhRecbto = ARet.protNFe.dhRecbto;
    p.nProt = ARet.protNFe.nProt;
    p.digVal = ARet.protNFe.digVal;
    p.cStat = ARet.protNFe.cStat;
    p.xMotivo = ARet.protNFe.xMotivo;
    p.cMsg = ARet.protNFe.cMsg;
    p.xMsg = ARet.protNFe.xMsg;

    const TRetEventoNFeCollection *eventos = ARet.procEventoNFe();
    if (!eventos || eventos->Count() == 0)
        return;
    FprocEventoNFe = std::make_unique<TRetEventoNFeCollection>();
    for (const TRetEventoNFeCollectionItem &origem : *eventos) {
        TRetEventoNFe &e = FprocEventoNFe->New().RetEventoNFe;
        const TRetEventoNFe &o = origem.RetEventoNFe;
        e.idLote = o.idLote;
        e.tpAmb = o.tpAmb;
        e.verAplic = o.verAplic;
        e.cOrgao = o.cOrgao;
        e.cStat = o.cStat;
        e.xMotivo = o.xMotivo;
        e.XML = o.XML;
        e.InfEvento = o.InfEvento;
        e.InfEvento.detEvento.SetxCondUso(o.InfEvento.detEvento.xCondUso());
        e.retEvento = o.retEvento;
        for (const TRetInfEventoCollectionItem &r : o.retEvento) {
            const TRetInfEvento &ri = r.RetInfEvento;
            if (ri.tpEvento == teCancelamento || ri.tpEvento == teCancSubst) {
                FProtocolo = ri.nProt;
                FDhRecbto = ri.dhRegEvento;
                FPMsg = ri.xMotivo;
                AProtocoloAchado = true;
            }
        }
    }
}

bool TNFeConsulta::TratarResposta()
{
    TRetConsSitNFe ret(FPVersaoServico);
    ExtrairResposta({"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"});
    ret.XmlRetorno = QString::fromUtf8(FPRetWS);
    ret.LerXml();

    bool protocoloAchado = false;
    LerResposta(ret, protocoloAchado);
    if (!protocoloAchado && !FprotNFe->nProt.isEmpty()) {
        FProtocolo = FprotNFe->nProt;
        FDhRecbto = FprotNFe->dhRecbto;
        FPMsg = FprotNFe->xMotivo;
    }

    if (!FPDOZuNFe)
        return true;
    const bool resultado = TDOZuNFe::CstatProcessado(FcStat) || TDOZuNFe::CstatCancelada(FcStat);
    if (!resultado)
        return false;

    // The events text and its version, as the answer carries them.
    QByteArray eventos;
    QString versaoEventos;
    if (const qsizetype i = FPRetWS.indexOf("<procEventoNFe"); i >= 0) {
        const qsizetype f = FPRetWS.indexOf("</retConsSitNFe", i);
        eventos = f < 0 ? FPRetWS.mid(i) : FPRetWS.mid(i, f - i);
        const qsizetype v = eventos.indexOf("versao=\"");
        const qsizetype fv = v < 0 ? -1 : eventos.indexOf('"', v + 8);
        versaoEventos = VersaoValidada(fv < 0 ? QString() : QString::fromUtf8(eventos.mid(v + 8, fv - v - 8)),
                                       QStringLiteral("1.00"));
    }
    const bool extrair = FExtrairEventos && FPConfiguracoesNFe->Arquivos().SalvarEvento() && !eventos.isEmpty();

    if (FNotasFiscais.IsEmpty()) {
        if (extrair)
            SalvarProcEventos(QString::fromUtf8(eventos), versaoEventos);
        return resultado;
    }

    NotaFiscal *nota = NotaDaChave(FNotasFiscais, FNFeChave);
    if (!nota)
        return resultado;

    const bool cancelada = TDOZuNFe::CstatCancelada(FcStat);
    const bool atualizarCancelado = FPConfiguracoesNFe->Geral().AtualizarXMLCancelado();
    bool atualizar = !ret.XMLprotNFe.isEmpty() && !(cancelada && !atualizarCancelado);
    atualizar = atualizar || TDOZuNFe::CstatProcessado(FprotNFe->cStat);
    AtualizarNota(*nota, ret, atualizar);

    FRetNFeDFe.clear();
    if (!eventos.isEmpty()) {
        const QByteArray proc = Conteudo(nota->XMLOriginal(), "nfeProc");
        FRetNFeDFe = QString::fromUtf8(kDeclaracaoUTF8 + "<NFeDFe><procNFe versao=\"" + Fversao.toUtf8() + "\">"
                                       + proc + "</procNFe>" + eventos + "</NFeDFe>");
        FRetNFeDFe.remove(QLatin1Char('\r'));
        FRetNFeDFe.remove(QLatin1Char('\n'));
    }

    TArquivosConfNFe &a = FPConfiguracoesNFe->Arquivos();
    if (a.Salvar() && atualizar) {
        const TNFe &nfe = nota->NFe();
        const TDateTime data = a.EmissaoPathNFe() ? nfe.Ide.dEmi : Now();
        const QString pasta = a.GetPathNFe(data, nfe.Emit.CNPJCPF, nfe.Emit.IE,
                                                                          FPConfiguracoesNFe->Geral().ModeloDFCodigo());
        if (!FRetNFeDFe.isEmpty())
            FPDOZuNFe->Gravar(FNFeChave + QStringLiteral("-NFeDFe.xml"), FRetNFeDFe.toUtf8(), pasta, true);
        QString gravado;
        if (!nota->NomeArq().isEmpty() && QFileInfo::exists(nota->NomeArq())) {
            FPDOZuNFe->Gravar(nota->NomeArq(), nota->XMLOriginal(), QString(), true);
            gravado = nota->NomeArq();
        }
        if (gravado != nota->CalcularNomeArquivoCompleto())
            nota->GravarXML();
        if (FExtrairEventos && !eventos.isEmpty())
            SalvarProcEventos(QString::fromUtf8(eventos), versaoEventos);
    }
    return resultado;
}

void TNFeConsulta::AtualizarNota(NotaFiscal &ANota, const TRetConsSitNFe &ARet, bool AAtualizar)
{
    TNFe &nfe = ANota.NFe();
    const TProcDFe &prot = *FprotNFe;
    if (FPConfiguracoesNFe->Geral().ValidarDigest() && !prot.digVal.isEmpty()
        && !nfe.signature.DigestValue.isEmpty()
        && prot.digVal.compare(nfe.signature.DigestValue, Qt::CaseInsensitive) != 0)
        throw EDOZuNFeException(QStringLiteral("DigestValue do documento ") + ANota.NumID()
                                + QStringLiteral(" não confere."));

    TProcNFe &p = nfe.procNFe;
    p.cStat = FcStat;
    if (!AAtualizar)
        return;
    if (TDOZuNFe::CstatCancelada(FcStat) && FPConfiguracoesNFe->Geral().AtualizarXMLCancelado()) {
        p.tpAmb = ARet.tpAmb;
        p.verAplic = ARet.verAplic;
        p.chNFe = ARet.chNfe;
        p.dhRecbto = FDhRecbto;
        p.nProt = FProtocolo;
        p.digVal = prot.digVal;
        p.cStat = ARet.cStat;
        p.xMotivo = ARet.xMotivo;
        p.Versao = Fversao;
        ANota.GerarXML();
        return;
    }
    p.tpAmb = prot.tpAmb;
    p.verAplic = prot.verAplic;
    p.chNFe = prot.chDFe;
    p.dhRecbto = prot.dhRecbto;
    p.nProt = prot.nProt;
    p.digVal = prot.digVal;
    p.cStat = prot.cStat;
    p.xMotivo = prot.xMotivo;
    p.cMsg = prot.cMsg;
    p.xMsg = prot.xMsg;
    p.Versao = Fversao;

    TProcNFe proc;
    proc.XML_NFe = QString::fromUtf8(SemDeclaracao(ANota.XMLOriginal()));
    proc.XML_prot = QString(ARet.XMLprotNFe).replace(QLatin1Char('\''), QLatin1Char('"'));
    proc.Versao = Fversao.isEmpty() ? FPVersaoServico : Fversao;
    CopiarOpcoesGerador(proc.Gerador().Opcoes());
    if (proc.GerarXML())
        ANota.SetXMLOriginal(proc.Gerador().ArquivoFormatoXML.toUtf8());
}

// Each returned event stored as a processed event of its own. Names and folders come from
// the answer, so only what passes the checks is used: a 52-digit Id, a CNPJ or CPF of digits.
void TNFeConsulta::SalvarProcEventos(const QString &AEventos, const QString &AVersao)
{
    if (!FPConfiguracoesNFe->Arquivos().SalvarEvento())
        return;
    const QByteArray texto = AEventos.toUtf8();
    for (const QByteArray &fragmento : Elementos(texto, "procEventoNFe")) {
        const QByteArray documento = "<procEventoNFe versao=\"" + AVersao.toUtf8() + "\" xmlns=\""
            + kNameSpaceNFe.toUtf8() + "\">" + Conteudo(fragmento, "procEventoNFe") + "</procEventoNFe>";

        QString prefixo;
        if (const qsizetype i = documento.indexOf("Id="); i >= 0)
            prefixo = QString::fromUtf8(documento.mid(i + 6, 52));
        if (!SoDigitos(prefixo, 52))
            prefixo = FormatDateTime(QStringLiteral("yyyymmddhhnnss"), Now());

        bool ok = false;
        const TDOZuTipoEvento tipo = StrToTpEventoNFe(ok, QString::fromUtf8(Conteudo(fragmento, "tpEvento")));
        const QString dh = QString::fromUtf8(Conteudo(fragmento, "dhEvento")).left(10);
        const QDate dia = QDate::fromString(dh, QStringLiteral("yyyy-MM-dd"));
        const TDateTime data = dia.isValid() ? EncodeDate(dia.year(), dia.month(), dia.day()) : 0;
        QString documentoNumero = QString::fromUtf8(Conteudo(fragmento, "CNPJ"));
        if (documentoNumero.isEmpty())
            documentoNumero = QString::fromUtf8(Conteudo(fragmento, "CPF"));
        if (!SoDigitos(documentoNumero, 14) && !SoDigitos(documentoNumero, 11))
            documentoNumero.clear();

        const QString pasta =
            FPConfiguracoesNFe->Arquivos().GetPathEvento(ok ? tipo : teNaoMapeado, documentoNumero, QString(), data);
        const QString nome = prefixo + QStringLiteral("-procEventoNFe.xml");
        FPDOZuNFe->Gravar(nome, documento, pasta, true);
        FArquivosEventos.append(pasta + (pasta.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + nome);
    }
}

QString TNFeConsulta::GerarMsgLog()
{
    return Linhas({{"Versão Layout: ", Fversao},
                   {"Identificador: ", FNFeChave},
                   {"Ambiente: ", Ambiente(FTpAmb)},
                   {"Versão Aplicativo: ", FverAplic},
                   {"Status Código: ", QString::number(FcStat)},
                   {"Status Descrição: ", FXMotivo},
                   {"UF: ", CodigoIBGEParaSiglaUF(FcUF)},
                   {"Chave Acesso: ", FNFeChave},
                   {"Recebimento: ", DataHoraTexto(FDhRecbto)},
                   {"Protocolo: ", FProtocolo},
                   {"Digest Value: ", FprotNFe->digVal}});
}

QString TNFeConsulta::GerarUFSoap() { return QStringLiteral("<cUF>%1</cUF>").arg(FcUF); }

QString TNFeConsulta::GerarPrefixoArquivo() { return FNFeChave.trimmed(); }
