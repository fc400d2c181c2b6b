#pragma once
#include <QStringList>

#include <memory>
#include <vector>

#include "dfe/gnre/TGNRE.h"
#include "dfe/gnre/TGNRER.h"
#include "dfe/gnre/TGNREW.h"

class TDOZuGNRE;
class QIODevice;

// One guide of the next batch: its data, writer and reader, the XML generated or loaded,
// the text that travels (Assinar) and the checks' messages.
class Guia {
public:
    explicit Guia(TDOZuGNRE *AOwner);
    Guia(const Guia &) = delete;
    Guia &operator=(const Guia &) = delete;

    TGNRE &GNRE() const { return *FGNRE; }
    // The other guide's data, texts and messages copied into this one.
    void Assign(const Guia &AOutra);

    QString XML() const { return FXMLOriginal; }
    void SetXML(const QString &AValue) { LerXML(AValue); }
    QString XMLOriginal() const { return FXMLOriginal; }
    void SetXMLOriginal(const QString &AValue);
    // Prepared for sending (Assinar) when still empty.
    QString XMLAssinado();
    void SetXMLAssinado(const QString &AValue) { FXMLAssinado = AValue; }
    bool Confirmada() const { return true; }
    bool Processada() const { return true; }
    QString Msg() const { return QString(); }
    // The digits of the guide's identifier: the name of its files.
    QString NumID() const;
    QString Alertas() const { return FAlertas; }
    QString ErroValidacao() const { return FErroValidacao; }
    QString ErroValidacaoCompleto() const { return FErroValidacaoCompleto; }
    QString ErroRegrasdeNegocios() const { return FErroRegrasdeNegocios; }
    QString NomeArq() const { return FNomeArq; }
    void SetNomeArq(const QString &AValue) { FNomeArq = AValue; }

    void Imprimir();
    void ImprimirPDF();
    // No XML signature: the issuer is checked against the certificate, the XML generated
    // again and declared UTF-8.
    void Assinar();
    // Against the batch schema of the configured layout; raises with the validator's message.
    void Validar();
    bool VerificarAssinatura();
    bool ValidarRegrasdeNegocios() { return true; }
    QString GerarXML();
    bool LerXML(const QString &AXML);
    bool GravarXML(const QString &NomeArquivo = QString(), const QString &PathArquivo = QString());
    bool GravarStream(QIODevice &AStream);
    void EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList &sMensagem = {},
                     bool EnviaPDF = true, const QStringList &sCC = {}, const QStringList &Anexos = {});

    // The INI form of the guide: an INI text or the name of an INI file.
    bool LerArqIni(const QString &AIniString);
    QString GerarGNReIni() const;

private:
    QString CalcularNomeArquivoCompleto(QString NomeArquivo = QString(), QString PathArquivo = QString()) const;
    QString CalcularNomeArquivo() const;
    QString CalcularPathArquivo() const;
    void GravarSeConfigurado(const QString &AXML);

    TDOZuGNRE *FOwner;
    std::unique_ptr<TGNRE> FGNRE;
    std::unique_ptr<TGNREW> FGNREW;
    std::unique_ptr<TGNRER> FGNRER;
    QString FXMLAssinado, FXMLOriginal, FAlertas, FErroValidacao, FErroValidacaoCompleto, FErroRegrasdeNegocios,
        FNomeArq;
};

class TGuias {
public:
    explicit TGuias(TDOZuGNRE *AOwner);

    TDOZuGNRE *DOZuGNRE() const { return FOwner; }
    Guia &Add();
    Guia &Insert(int Index);
    Guia &Items(int Index) const;
    void SetItem(int Index, const Guia &AValue) { Items(Index).Assign(AValue); }
    Guia &operator[](int Index) const { return Items(Index); }
    int Count() const { return int(FItens.size()); }
    void Clear() { FItens.clear(); }
    void Delete(int Index);

    void Assinar();
    void GerarGNRE();
    void Validar();
    QString GerarIni() const;
    bool VerificarAssinatura(QString &Erros);
    bool ValidarRegrasdeNegocios(QString &Erros);
    void Imprimir();
    void ImprimirPDF();
    bool LoadFromFile(const QString &CaminhoArquivo, bool AGerarGNRE = false);
    bool LoadFromStream(QIODevice &AStream, bool AGerarGNRE = false);
    bool LoadFromString(const QString &AXMLString, bool AGerarGNRE = false);
    bool LoadFromIni(const QString &AIniString);
    bool GravarXML(const QString &PathNomeArquivo = QString());

private:
    TDOZuGNRE *FOwner;
    std::vector<std::unique_ptr<Guia>> FItens;
};
