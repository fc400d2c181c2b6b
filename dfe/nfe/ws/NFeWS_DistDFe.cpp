/*
 * Asks the national distribution service for fiscal documents of interest to one CNPJ or CPF and
 * files what comes back. The query lives in the fields for author state, document number, last
 * NSU, single NSU and access key; the Definir methods turn it into address, action and message.
 * TratarResposta then reads the answer, names each document and saves it in the folder
 * GerarPathDownload picks from its schema. ConsultarAteMaxNSU repeats that cycle through Executar,
 * feeding the last NSU of one answer into the next query until nothing is left or the limit of
 * queries is reached.
 */
#include "TNFeWebServicesServicos.h"

#include "DOZuChaveAcesso.h"
#include "DOZuDistribuicaoDFe.h"
#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"
#include "TPZ_String.h"
#include "dznConversao.h"

using namespace NFeWS;

namespace {

// An NSU is a number of up to 15 digits; anything else from an answer counts as none.
bool NSUValido(const QString &ANSU)
{
    // Stripping non-digits must leave the text unchanged, so "000123" passes and "12a" does not.
    // The limit of 15 digits also keeps the later toULongLong comparisons clear of overflow.
    const QString n = ANSU.trimmed();
    return !n.isEmpty() && n.size() <= 15 && TPZ_String::GetNumber(n) == n;
}

// A CNPJ, CPF or IE from a downloaded document names a folder only when it is plain
// digits (IE: letters and digits) of a sane length.
QString SoDocumento(const QString &ATexto)
{
    // 11 characters is a CPF, 14 a CNPJ. Any other text gives an empty string, so separators or
    // dots from a document never reach a folder name.
    const QString t = ATexto.trimmed();
    return (t.size() == 11 || t.size() == 14) && TPZ_String::GetNumber(t) == t ? t : QString();
}
QString SoIE(const QString &ATexto)
{
    // An empty IE passes and stays empty; a longer or punctuated one is dropped to empty as well.
    const QString t = ATexto.trimmed();
    return t.size() <= 20 && TPZ_String::GetNumbersAndLetters(t) == t ? t : QString();
}

} // namespace

// The base constructor cannot reach this class's Clear(), so it is called here. It also creates
// FretDistDFeInt, which the other methods dereference without a null check.
TDistribuicaoDFe::TDistribuicaoDFe(TDOZuNFe *AOwner) : TNFeWebService(AOwner) { TDistribuicaoDFe::Clear(); }

TDistribuicaoDFe::~TDistribuicaoDFe() = default;

void TDistribuicaoDFe::Clear()
{
    TNFeWebService::Clear();
    FPStatus = stDistDFeInt;
    FPLayout = LayDistDFeInt;
    FPArqEnv = QStringLiteral("con-dist-dfe");
    FPArqResp = QStringLiteral("dist-dfe");
    FPBodyElement = QStringLiteral("nfeDistDFeInteresse");
    FPHeaderElement.clear();
    FNomeArq.clear();
    FlistaArqs.clear();
    // A new reader on each Clear() leaves no documents or NSUs of an earlier answer behind. The
    // query fields themselves are not reset here.
    FretDistDFeInt = std::make_unique<TRetDistDFeInt>(FPConfiguracoes ? &FPConfiguracoes->Arquivos() : nullptr,
                                                      QStringLiteral("NFe"));
}

// Always the national environment, in the section of the queried key's model.
void TDistribuicaoDFe::DefinirURL()
{
    const TGeralConfNFe &g = FPConfiguracoesNFe->Geral();
    LerEndereco(ModeloDFToPrefixo(ModeloDaChave(FchNFe, g.ModeloDF())), QStringLiteral("AN"),
                FPConfiguracoes->WebServices().Ambiente(), LayDistDFeInt, VersaoDFToDbl(g.VersaoDF()));
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    FPServico = GerarPrefixoServico() + QStringLiteral("NFeDistribuicaoDFe");
    FPSoapAction = FPServico + QStringLiteral("/nfeDistDFeInteresse");
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    // FPVersaoServico goes into the message, so it has to be settled before this method runs.
    TDistDFeInt dist(FPVersaoServico, QStringLiteral("xmlns=\"%1\"").arg(kNameSpaceNFe), QStringLiteral("nfeDadosMsg"),
                     QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
    dist.tpAmb = FPConfiguracoes->WebServices().Ambiente();
    dist.cUFAutor = FcUFAutor;
    dist.CNPJCPF = FCNPJCPF;
    dist.ultNSU = FultNSU.trimmed();
    dist.NSU = FNSU.trimmed();
    dist.Chave = FchNFe.trimmed();
    FPDadosMsg = dist.GerarXML().toUtf8();
}

bool TDistribuicaoDFe::TratarResposta()
{
    // The payload is read from FPRetWS afterwards, so this call has to come before the reader gets
    // its text.
    ExtrairResposta({"nfeDistDFeInteresseResult", "nfeResultMsg"});
    TRetDistDFeInt &r = *FretDistDFeInt;
    r.XmlRetorno = FPRetWS;
    r.LerXml();

    TArquivosConfNFe &a = FPConfiguracoesNFe->Arquivos();
    for (int i = 0; i < r.docZip.Count(); ++i) {
        TdocZipCollectionItem &item = r.docZip[i];
        // Cleared on each pass, so an item skipped for having no XML does not leave the previous
        // document's name in the field.
        FNomeArq.clear();
        if (item.XML.isEmpty())
            continue;
        // The reader names only what passes its checks (a valid access key or event Id).
        FNomeArq = r.GerarNomeArquivo(item);
        const QString pasta = GerarPathDownload(item);
        const QString caminho = pasta + (pasta.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + FNomeArq;
        item.NomeArq = FNomeArq.isEmpty() ? QString() : caminho;
        if (FNomeArq.isEmpty() || pasta.isEmpty())
            continue;
        // The path is listed even when saving is switched off: the list says where a document
        // belongs, not that a file exists there.
        FlistaArqs.append(caminho);
        const bool evento = item.schema == schresEvento || item.schema == schprocEventoNFe;
        // Documents need only the general save option; events need both it and the event option.
        if (a.Salvar() && (!evento || a.SalvarEvento()))
            FPDOZuNFe->Gravar(FNomeArq, item.XML, pasta, true);
    }
    FPMsg = r.xMotivo;
    // 137 means no document was found and 138 that documents were found. Both are good answers, so
    // an empty result is not treated as a failure.
    return r.cStat == 137 || r.cStat == 138;
}

QString TDistribuicaoDFe::GerarPathDownload(const TdocZipCollectionItem &AItem)
{
    // The folder date is today unless folders follow the issue date. In that case the first
    // non-zero date wins, in the order summary, event summary, full event.
    TArquivosConfNFe &a = FPConfiguracoesNFe->Arquivos();
    TDateTime data = Now();
    if (a.EmissaoPathNFe()) {
        data = AItem.resDFe.dhEmi;
        if (data == 0)
            data = AItem.resEvento.dhEvento;
        if (data == 0)
            data = AItem.procEvento.dhEvento;
    }
    // Name and IE come from resDFe for events too, while the CNPJ or CPF of an event comes from
    // the event's own record.
    const TresDFe &r = AItem.resDFe;
    const QString nome = TPZ_String::GetNumbersAndLetters(r.xNome);
    switch (AItem.schema) {
    case schresNFe:
    case schprocNFe:
        return a.GetPathDownload(nome, SoDocumento(r.CNPJCPF), SoIE(r.IE), data);
    case schresEvento:
        return a.GetPathDownloadEvento(AItem.resEvento.tpEvento, nome, SoDocumento(AItem.resEvento.CNPJCPF), SoIE(r.IE),
                                       data);
    case schprocEventoNFe:
        return a.GetPathDownloadEvento(AItem.procEvento.tpEvento, nome, SoDocumento(AItem.procEvento.CNPJ), SoIE(r.IE),
                                       data);
    // An empty folder makes TratarResposta skip the item, so a schema unknown here is neither
    // listed nor saved.
    default:
        return QString();
    }
}

QString TDistribuicaoDFe::ConsultarAteMaxNSU(const QString &AultNSU, int AMaxConsultas)
{
    // Starting at 100, an answer with last NSU 150 and maximum 180 leads to a second query from
    // 150; if that one answers 180 of 180, the loop ends and 180 is returned. An empty start
    // counts as 0, and a limit of zero or less still makes one query.
    QStringList todos;
    FConsultas = 0;
    QString ult = FormatarNSU(AultNSU.trimmed().isEmpty() ? QStringLiteral("0") : AultNSU);
    // A single NSU or an access key left from an earlier call would ask for something other than
    // the sequence after ult.
    FNSU.clear();
    FchNFe.clear();
    while (FConsultas < qMax(1, AMaxConsultas)) {
        FultNSU = ult;
        ++FConsultas;
        if (!Executar()) {
            // When GerarException returns instead of throwing, the break ends the loop and ult
            // still holds the last position reached.
            FPDOZuNFe->GerarException(FPMsg);
            break;
        }
        todos += FlistaArqs;
        const TRetDistDFeInt &r = *FretDistDFeInt;
        if (!NSUValido(r.ultNSU))
            break;
        const QString novo = FormatarNSU(r.ultNSU);
        // Compared as numbers, so leading zeros do not matter.
        const bool avancou = novo.toULongLong() > ult.toULongLong();
        if (avancou)
            ult = novo;
        // 137: nothing after this NSU. An answer that does not move forward would repeat.
        if (r.cStat == 137 || !avancou || !NSUValido(r.maxNSU)
            || ult.toULongLong() >= FormatarNSU(r.maxNSU).toULongLong())
            break;
    }
    // Hands back the files of all the queries together, and leaves FultNSU at the point where a
    // later call can go on.
    FlistaArqs = todos;
    FultNSU = ult;
    return ult;
}

QString TDistribuicaoDFe::GerarMsgErro(const Exception &)
{
    return Inoperante(QStringLiteral("WebService Distribuição de DFe:"));
}

QString TDistribuicaoDFe::GerarMsgLog()
{
    const TRetDistDFeInt &r = *FretDistDFeInt;
    return Linhas({{"Versão Layout: ", r.versao},
                   {"Ambiente: ", Ambiente(r.tpAmb)},
                   {"Versão Aplicativo: ", r.verAplic},
                   {"Status Código: ", QString::number(r.cStat)},
                   {"Status Descrição: ", r.xMotivo},
                   {"Resposta: ", DataHoraOuVazio(r.dhResp)},
                   {"Último NSU: ", r.ultNSU},
                   {"Máximo NSU: ", r.maxNSU}});
}
