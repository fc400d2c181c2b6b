#include "boleto/ws/TBoletoWSClass.h"

#include "TComponent.h"
#include "TDOZuHTTP.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TOAuth.h"
#include "boleto/ws/UtilBoletoWS.h"
#include "dznGerador.h"
#include "dznLeitor.h"

using namespace UtilBoletoWS;

TBoletoWSClass::TBoletoWSClass(TBoletoWS *ABoletoWS) : FBoletoWS(ABoletoWS)
{
    FTipoRegistro = QStringLiteral("xml");
    FGerador = std::make_unique<TGerador>();
    FHTTPSend = std::make_unique<TDOZuHTTP>();
    FBoleto = ABoletoWS ? ABoletoWS->Boleto() : nullptr;
    FDFeSSL = FBoleto ? &FBoleto->Configuracoes().WebService() : nullptr;
    FOAuth = std::make_unique<TOAuth>(FHTTPSend.get(), FBoleto);
    if (FDFeSSL)
        SetTimeOut(FDFeSSL->TimeOut());
    FPURL = std::make_unique<TDOZuBoletoWebServiceURL>(FDFeSSL);
}

TBoletoWSClass::~TBoletoWSClass() = default;

QString TBoletoWSClass::ClassName() const
{
    return NomeDaClasse(typeid(*this));
}

void TBoletoWSClass::SetTimeOut(int AMilissegundos)
{
    if (AMilissegundos <= 0)
        return;
    FHTTPSend->Config().SetConnectionTimeout(AMilissegundos);
    FHTTPSend->Config().SetSendTimeout(AMilissegundos);
    FHTTPSend->Config().SetResponseTimeout(AMilissegundos);
}

QString TBoletoWSClass::GerarRemessa()
{
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("Gerar Remessa")));
}

bool TBoletoWSClass::Enviar()
{
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("Enviar")));
}

bool TBoletoWSClass::NovoTokenAutenticacao(QString &, TDateTime &)
{
    return false;
}

QStringList TBoletoWSClass::Segredos() const
{
    return FOAuth ? FOAuth->Segredos() : QStringList();
}

void TBoletoWSClass::DoLog(const QString &AString, TDOZuNivelLog ANivel) const
{
    if (FBoletoWS)
        FBoletoWS->DoLog(AString, ANivel);
}

TRetornoEnvioClass::TRetornoEnvioClass(TDOZuBoleto *ABoletoWS) : FDOZuBoleto(ABoletoWS)
{
    FLeitor = std::make_unique<TLeitor>();
}

TRetornoEnvioClass::~TRetornoEnvioClass() = default;

QString TRetornoEnvioClass::ClassName() const
{
    return NomeDaClasse(typeid(*this));
}

void TRetornoEnvioClass::Clear()
{
    FRetWS.clear();
    FEnvWS.clear();
    FCodRetorno = 0;
}

void TRetornoEnvioClass::SetRetWS(const QString &AValue)
{
    FRetWS = AValue.trimmed();
}

bool TRetornoEnvioClass::LerListaRetorno()
{
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("LerListaRetorno")));
}

bool TRetornoEnvioClass::LerRetorno(TDOZuBoletoRetornoWS &)
{
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("LerRetorno")));
}

bool TRetornoEnvioClass::RetornoEnvio(int AIndex)
{
    FDOZuTitulo = FDOZuBoleto->ListadeBoletos().GetObject(AIndex);
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("Retorno Envio")));
}
