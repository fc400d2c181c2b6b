#include "boleto/ws/EnderecosBoletoWS.h"

#include <QHash>
#include <QMutex>

namespace EnderecosBoletoWS {

namespace {

struct TPadrao {
    const char *Servico;
    const char *Producao;
    const char *Homologacao;
    const char *SandBox;
};

// The published hosts; an empty entry is an environment the service does not have.
const TPadrao kPadroes[] = {
    {"BancoBrasil.API", "https://api.bb.com.br", "https://api.hm.bb.com.br", "https://api.sandbox.bb.com.br"},
    {"BancoBrasil.OAuth", "https://oauth.bb.com.br", "https://oauth.hm.bb.com.br", "https://oauth.sandbox.bb.com.br"},
    {"BancoBrasil.Documentacao", "https://apoio.developers.bb.com.br", "", ""},
    {"BancoBrasil.SOAP", "https://cobranca.bb.com.br:7101", "https://cobranca.homologa.bb.com.br:7101", ""},
    {"BancoBrasil.SOAP.OAuth", "https://oauth.bb.com.br", "https://oauth.hm.bb.com.br", ""},
    // Inter: homologation is the sandbox host (the v2 API has none).
    // Santander: test registrations go to production, marked in the body.
    {"Santander.API", "https://trust-open.api.santander.com.br", "", "https://trust-sandbox.api.santander.com.br"},
    // Santander's older SOAP services, production only.
    {"Santander.SOAP", "https://ymbcash.santander.com.br", "", ""},
    {"Santander.SOAP.Ticket", "https://ymbdlb.santander.com.br", "", ""},
    // Caixa's service bus has a production address only.
    {"Caixa.SOAP", "https://barramento.caixa.gov.br", "", ""},
    {"Inter.API", "https://cdpj.partners.bancointer.com.br", "https://cdpj-sandbox.partners.uatinter.co", ""},
};

const struct {
    const char *Chave;
    const char *Valor;
} kValores[] = {
    {"BancoBrasil.SOAP.Namespace", "http://www.tibco.com/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd"},
    // The service's default user key: "J" and seven digits, replaced by the installation.
    {"BancoBrasil.SOAP.ChaveUsuarioPadrao", "J1234567"},
    // The host of Caixa's namespaces, and the service user sent when CedenteWS.ClientID is empty.
    {"Caixa.Namespace", "http://caixa.gov.br"},
    {"Santander.SOAP.Namespace", "http://impl.webservice.v3.ymb.app.bsbr.altec.com/"},
    {"Santander.SOAP.Namespace.Ticket", "http://impl.webservice.dl.app.bsbr.altec.com/"},
    {"Caixa.UsuarioServicoPadrao", "TJQGJ87S"},
};

QMutex gTrava;
QHash<QString, QString> gDefinidos;

QString ChaveAmbiente(const QString &AServico, TTipoAmbienteWS AAmbiente)
{
    return AServico + u'#' + QString::number(int(AAmbiente));
}

}  // namespace

QString Endereco(const QString &AServico, TTipoAmbienteWS AAmbiente)
{
    {
        QMutexLocker lTrava(&gTrava);
        const auto it = gDefinidos.constFind(ChaveAmbiente(AServico, AAmbiente));
        if (it != gDefinidos.constEnd())
            return it.value();
    }
    for (const TPadrao &p : kPadroes) {
        if (AServico == QLatin1String(p.Servico)) {
            switch (AAmbiente) {
            case tawsProducao: return QString::fromLatin1(p.Producao);
            case tawsHomologacao: return QString::fromLatin1(p.Homologacao);
            case tawsSandBox: return QString::fromLatin1(p.SandBox);
            }
        }
    }
    return {};
}

void Definir(const QString &AServico, TTipoAmbienteWS AAmbiente, const QString &AEndereco)
{
    QMutexLocker lTrava(&gTrava);
    gDefinidos.insert(ChaveAmbiente(AServico, AAmbiente), AEndereco);
}

void Restaurar()
{
    QMutexLocker lTrava(&gTrava);
    gDefinidos.clear();
}

QString Valor(const QString &AChave)
{
    {
        QMutexLocker lTrava(&gTrava);
        const auto it = gDefinidos.constFind(AChave);
        if (it != gDefinidos.constEnd())
            return it.value();
    }
    for (const auto &v : kValores)
        if (AChave == QLatin1String(v.Chave))
            return QString::fromLatin1(v.Valor);
    return {};
}

void DefinirValor(const QString &AChave, const QString &AValor)
{
    QMutexLocker lTrava(&gTrava);
    gDefinidos.insert(AChave, AValor);
}

}  // namespace EnderecosBoletoWS
