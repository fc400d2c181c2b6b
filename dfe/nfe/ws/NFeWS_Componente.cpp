// The component's operations over the queries, events, voiding, CSC and distribution
// calls, and the service set's access to them.
#include "DOZuChaveAcesso.h"
#include "DOZuValidadorCampos.h"
#include "EDOZuNFeException.h"
#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TNFeWebServicesServicos.h"
#include "TNotasFiscais.h"
#include "TPZ_String.h"

// ---------------------------------------------------------------- TWebServices

namespace DOZuNFe {

TNFeConsulta &TWebServices::Consulta()
{
    if (!FConsulta)
        FConsulta = std::make_unique<TNFeConsulta>(FDOZuNFe, FDOZuNFe->NotasFiscais());
    return *FConsulta;
}

TNFeInutilizacao &TWebServices::Inutilizacao()
{
    if (!FInutilizacao)
        FInutilizacao = std::make_unique<TNFeInutilizacao>(FDOZuNFe);
    return *FInutilizacao;
}

TNFeConsultaCadastro &TWebServices::ConsultaCadastro()
{
    if (!FConsultaCadastro)
        FConsultaCadastro = std::make_unique<TNFeConsultaCadastro>(FDOZuNFe);
    return *FConsultaCadastro;
}

TNFeEnvEvento &TWebServices::EnvEvento()
{
    if (!FEnvEvento)
        FEnvEvento = std::make_unique<TNFeEnvEvento>(FDOZuNFe, FDOZuNFe->EventoNFe());
    return *FEnvEvento;
}

TAdministrarCSCNFCe &TWebServices::AdministrarCSCNFCe()
{
    if (!FAdministrarCSCNFCe)
        FAdministrarCSCNFCe = std::make_unique<TAdministrarCSCNFCe>(FDOZuNFe);
    return *FAdministrarCSCNFCe;
}

TDistribuicaoDFe &TWebServices::DistribuicaoDFe()
{
    if (!FDistribuicaoDFe)
        FDistribuicaoDFe = std::make_unique<TDistribuicaoDFe>(FDOZuNFe);
    return *FDistribuicaoDFe;
}

void TWebServices::Inutiliza(const QString &ACNPJ, const QString &AJustificativa, int Ano, int Modelo, int Serie,
                             int NumeroInicial, int NumeroFinal)
{
    const QString cnpj = TPZ_String::GetNumber(ACNPJ);
    if (!CNPJouCPFValido(cnpj))
        throw EDOZuNFeException(QStringLiteral("CNPJ: ") + cnpj + QStringLiteral(", inválido."));
    TNFeInutilizacao &s = Inutilizacao();
    s.SetCNPJ(cnpj);
    s.SetModelo(Modelo);
    s.SetSerie(Serie);
    s.SetAno(Ano);
    s.SetNumeroInicial(NumeroInicial);
    s.SetNumeroFinal(NumeroFinal);
    s.SetJustificativa(AJustificativa);
    if (!s.Executar())
        FDOZuNFe->GerarException(s.Msg());
}

} // namespace DOZuNFe

// ---------------------------------------------------------------- TDOZuNFe

TEventoNFe &TDOZuNFe::EventoNFe()
{
    if (!FEventoNFe)
        FEventoNFe = std::make_unique<TEventoNFe>();
    return *FEventoNFe;
}

bool TDOZuNFe::Consultar(const QString &AChave, bool AExtrairEventos)
{
    TNotasFiscais &notas = NotasFiscais();
    if (notas.IsEmpty() && AChave.isEmpty()) {
        GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"));
        return true;
    }
    TNFeConsulta &c = WebServices().Consulta();
    c.SetExtrairEventos(AExtrairEventos);
    if (!AChave.isEmpty()) {
        notas.Clear();
        c.SetNFeChave(AChave);
        c.Executar();
        return true;
    }
    for (int i = 0; i < notas.Count(); ++i) {
        c.SetNFeChave(notas[i].NumID());
        c.Executar();
    }
    return true;
}

bool TDOZuNFe::EnviarEvento(qint64 idLote)
{
    TEventoNFe &lote = EventoNFe();
    const int n = lote.Evento.Count();
    if (n <= 0) {
        GerarException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
        return false;
    }
    if (n > 20) {
        GerarException(QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. "
                                      "Quantidade atual: ")
                       + QString::number(n));
        return false;
    }
    TNFeEnvEvento &envio = WebServices().EnvEvento();
    envio.SetidLote(idLote);

    TNotasFiscais &notas = NotasFiscais();
    for (TInfEventoCollectionItem &item : lote.Evento) {
        TInfEvento &e = item.InfEvento;
        if (e.nSeqEvento == 0)
            e.nSeqEvento = 1;
        e.tpAmb = Configuracoes().WebServices().Ambiente();
        if (notas.IsEmpty())
            continue;
        const QString chave = DigitosDaChave(e.chNFe);
        NotaFiscal *nota = nullptr;
        if (chave.isEmpty())
            nota = &notas[0];
        else
            for (int i = 0; i < notas.Count() && !nota; ++i)
                if (notas[i].NumID() == chave)
                    nota = &notas[i];
        if (!nota) {
            GerarException(QStringLiteral("Não existe NFe com a chave [") + chave + QStringLiteral("] carregada"));
            return false;
        }
        if (e.CNPJ.trimmed().isEmpty())
            e.CNPJ = nota->NFe().Emit.CNPJCPF;
        if (chave.isEmpty())
            e.chNFe = nota->NumID();
        if (e.detEvento.nProt.trimmed().isEmpty() && (e.tpEvento == teCancelamento || e.tpEvento == teCancSubst)) {
            e.detEvento.nProt = nota->NFe().procNFe.nProt;
            if (e.detEvento.nProt.trimmed().isEmpty()) {
                TNFeConsulta &c = WebServices().Consulta();
                c.SetNFeChave(e.chNFe);
                if (!c.Executar()) {
                    GerarException(c.Msg());
                    return false;
                }
                e.detEvento.nProt = c.Protocolo();
            }
        }
    }
    const bool ok = envio.Executar();
    if (!ok)
        GerarException(envio.Msg());
    return ok;
}

// Each document is cancelled by an event of its own. A failure reports SEFAZ's answer to
// this very request, or the failure itself when none came back; an accepted batch whose
// cancellation was refused is a failure too, never a success.
bool TDOZuNFe::Cancelamento(const QString &AJustificativa, qint64 ALote)
{
    TNotasFiscais &notas = NotasFiscais();
    if (notas.IsEmpty()) {
        GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"));
        return true;
    }
    TNFeConsulta &c = WebServices().Consulta();
    TNFeEnvEvento &envio = WebServices().EnvEvento();
    for (int i = 0; i < notas.Count(); ++i) {
        const QString chave = notas[i].NumID();
        c.SetNFeChave(chave);
        if (!c.Executar()) {
            GerarException(c.Msg());
            continue;
        }
        TEventoNFe &lote = EventoNFe();
        lote.Evento.Clear();
        TInfEvento &e = lote.Evento.New().InfEvento;
        e.CNPJ = notas[i].NFe().Emit.CNPJCPF;
        e.SetcOrgao(chave.left(2).toInt());
        e.dhEvento = Now();
        e.tpEvento = teCancelamento;
        e.chNFe = chave;
        e.detEvento.nProt = c.Protocolo();
        e.detEvento.xJust = AJustificativa;

        envio.Clear();
        try {
            EnviarEvento(ALote);
        } catch (const Exception &erro) {
            GerarException(envio.Respondido() ? envio.xMotivo() : erro.Message());
            continue;
        }
        const TRetInfEvento &r = lote.Evento.Items(0).RetInfEvento;
        if (envio.Respondido() && !NFeWS::EventoRegistrado(r.cStat))
            GerarException(r.xMotivo.isEmpty() ? envio.xMotivo() : r.xMotivo);
    }
    return true;
}

bool TDOZuNFe::Inutilizar(const QString &ACNPJ, const QString &AJustificativa, int AAno, int ASerie, int ANumInicial,
                          int ANumFinal)
{
    WebServices().Inutiliza(ACNPJ, AJustificativa, AAno, Configuracoes().Geral().ModeloDFCodigo(), ASerie, ANumInicial,
                            ANumFinal);
    return true;
}

bool TDOZuNFe::AdministrarCSC(const QString &ARaizCNPJ, TdznIndOperacao AIndOP, int AIdCSC, const QString &ACodigoCSC)
{
    TAdministrarCSCNFCe &s = WebServices().AdministrarCSCNFCe();
    s.SetRaizCNPJ(ARaizCNPJ);
    s.SetindOP(AIndOP);
    s.SetidCsc(AIdCSC);
    s.SetcodigoCsc(ACodigoCSC);
    const bool ok = s.Executar();
    if (!ok)
        GerarException(s.Msg());
    return ok;
}

bool TDOZuNFe::DistribuicaoDFe(int AcUFAutor, const QString &ACNPJCPF, const QString &AultNSU, const QString &ANSU,
                               const QString &AchNFe)
{
    TDistribuicaoDFe &s = WebServices().DistribuicaoDFe();
    s.SetcUFAutor(AcUFAutor);
    s.SetCNPJCPF(ACNPJCPF);
    s.SetultNSU(AultNSU);
    s.SetNSU(ANSU);
    s.SetchNFe(AchNFe);
    const bool ok = s.Executar();
    if (!ok)
        GerarException(s.Msg());
    return ok;
}

bool TDOZuNFe::DistribuicaoDFePorUltNSU(int AcUFAutor, const QString &ACNPJCPF, const QString &AultNSU)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, QString(), QString());
}

bool TDOZuNFe::DistribuicaoDFePorNSU(int AcUFAutor, const QString &ACNPJCPF, const QString &ANSU)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, QString(), ANSU, QString());
}

bool TDOZuNFe::DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString &ACNPJCPF, const QString &AchNFe)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, QString(), QString(), AchNFe);
}
