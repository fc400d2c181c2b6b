#include "config/files/TOtr_WebServiceFiscalIni.h"

#include <QFileInfo>

#include "TIniFile.h"
#include "config/files/TCfgArquivosIni.h"

namespace {

const QString kSecao = QStringLiteral("GERAL");

}  // namespace

TOtr_WebServiceFiscalIni::TOtr_WebServiceFiscalIni(const QString &pArquivo)
    : FArquivo(pArquivo.isEmpty() ? TCfgArquivosIni::PastaExecutavel() + QStringLiteral("/WebServiceFiscal.ini")
                                  : pArquivo)
{
    Refresh();
}

TOtr_WebServiceFiscalIni &TOtr_WebServiceFiscalIni::Instancia()
{
    static TOtr_WebServiceFiscalIni lInstancia;
    return lInstancia;
}

void TOtr_WebServiceFiscalIni::Refresh()
{
    TValores lValores;  // the defaults of a missing file
    if (QFileInfo::exists(FArquivo)) {
        const TMemIniFile lIni(FArquivo);
        const auto lSim = [&](const char *pChave) {
            return lIni.ReadString(kSecao, QLatin1String(pChave), QStringLiteral("N")) == QLatin1String("S");
        };
        lValores.UtilizarConfigPessoal = lSim("UtilizarConfigPessoal");
        lValores.ValidarDigest = lSim("ValidarDigest");
        lValores.TimeOut = lIni.ReadInteger(kSecao, QStringLiteral("TimeOut"), 60000);
        lValores.AguardarConsultaRet = lIni.ReadInteger(kSecao, QStringLiteral("AguardarConsultaRet"), 60000);
        lValores.IntervaloTentativas = lIni.ReadInteger(kSecao, QStringLiteral("IntervaloTentativas"), 3000);
        lValores.Tentativas = lIni.ReadInteger(kSecao, QStringLiteral("Tentativas"), 10);
        // The NFC-e loop reads the same key with a default of its own.
        lValores.NFCeTentativas = lIni.ReadInteger(kSecao, QStringLiteral("Tentativas"), 3);
        lValores.NFCeConfigPessoal = lSim("NFCeUtilizarConfigPessoal");
        lValores.NFCeContigenciaAuto = lSim("NFCeContigenciaAutomatico");
        lValores.NFCeErrosMapeados = lIni.ReadString(kSecao, QStringLiteral("NFCeErrosMapeados"),
                                                     QStringLiteral("12030,12002,12031,12029,12007"))
                                         .split(QLatin1Char(','), Qt::SkipEmptyParts);
        lValores.NFCeContJustificativa = lIni.ReadString(kSecao, QStringLiteral("NFCeContigenciaJustificativa"),
                                                         QStringLiteral("Erro não especificado de rede ou internet"));
    }
    const std::lock_guard<std::mutex> lTrava(FLock);
    FValores = lValores;
}

TOtr_WebServiceFiscalIni::TValores TOtr_WebServiceFiscalIni::Valores() const
{
    const std::lock_guard<std::mutex> lTrava(FLock);
    return FValores;
}

bool TOtr_WebServiceFiscalIni::UtilizarConfigPessoal()
{
    Refresh();
    return Valores().UtilizarConfigPessoal;
}

bool TOtr_WebServiceFiscalIni::ValidarDigest() const { return Valores().ValidarDigest; }
int TOtr_WebServiceFiscalIni::TimeOut() const { return Valores().TimeOut; }
int TOtr_WebServiceFiscalIni::AguardarConsultaRet() const { return Valores().AguardarConsultaRet; }
int TOtr_WebServiceFiscalIni::IntervaloTentativas() const { return Valores().IntervaloTentativas; }
int TOtr_WebServiceFiscalIni::Tentativas() const { return Valores().Tentativas; }
int TOtr_WebServiceFiscalIni::NFCeTentativas() const { return Valores().NFCeTentativas; }
bool TOtr_WebServiceFiscalIni::NFCeConfigPessoal() const { return Valores().NFCeConfigPessoal; }
bool TOtr_WebServiceFiscalIni::NFCeContigenciaAuto() const { return Valores().NFCeContigenciaAuto; }
QStringList TOtr_WebServiceFiscalIni::NFCeErrosMapeados() const { return Valores().NFCeErrosMapeados; }
QString TOtr_WebServiceFiscalIni::NFCeContJustificativa() const { return Valores().NFCeContJustificativa; }
