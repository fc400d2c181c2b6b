#pragma once
#include <QString>
#include <QStringList>
#include <mutex>

// The timing of the fiscal web-service calls: WebServiceFiscal.ini beside the
// executable, section [GERAL]. One instance serves the process; reading
// UtilizarConfigPessoal re-reads the file, so an edit takes effect at the next
// transmission, and the other properties give the values of that last read.
// A file that does not exist gives its own set of defaults.
class TOtr_WebServiceFiscalIni {
public:
    // pArquivo empty: WebServiceFiscal.ini in the executable's folder.
    explicit TOtr_WebServiceFiscalIni(const QString &pArquivo = QString());

    static TOtr_WebServiceFiscalIni &Instancia();

    void Refresh();

    bool UtilizarConfigPessoal();
    bool ValidarDigest() const;
    int TimeOut() const;
    int AguardarConsultaRet() const;
    int IntervaloTentativas() const;
    int Tentativas() const;
    int NFCeTentativas() const;
    bool NFCeConfigPessoal() const;
    bool NFCeContigenciaAuto() const;
    QStringList NFCeErrosMapeados() const;
    QString NFCeContJustificativa() const;

private:
    struct TValores {
        bool UtilizarConfigPessoal = false;
        bool ValidarDigest = false;
        int TimeOut = 60000;
        int AguardarConsultaRet = 10000;
        int IntervaloTentativas = 3000;
        int Tentativas = 10;
        int NFCeTentativas = 3;
        bool NFCeConfigPessoal = true;
        bool NFCeContigenciaAuto = false;
        QStringList NFCeErrosMapeados{QStringLiteral("12002"), QStringLiteral("12007"), QStringLiteral("12030"),
                                      QStringLiteral("12029"), QStringLiteral("12031")};
        QString NFCeContJustificativa;
    };
    TValores Valores() const;

    QString FArquivo;
    mutable std::mutex FLock;  // the instance is shared by the fiscal threads
    TValores FValores;
};
