#pragma once
#include "TNFe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TDOZuNFe;
class TConfiguracoesNFe;
class TNFeXmlWriter;
class TNFeXmlReader;
class TDOZuDFeDANFeReport;
using TDOZuNFeDANFE = TDOZuDFeDANFeReport;
class QIODevice;

// One document of the set: its model, the writer and reader bound to it, and the texts the
// emission road produces. XML texts are UTF-8 with the UTF-8 declaration.
class NotaFiscal {
public:
    explicit NotaFiscal(TDOZuNFe *AOwner);
    ~NotaFiscal();
    NotaFiscal(const NotaFiscal &) = delete;
    NotaFiscal &operator=(const NotaFiscal &) = delete;

    TNFe &NFe() const { return *FNFe; }

    QByteArray XML() const { return FXMLOriginal; }
    QByteArray XMLOriginal() const { return FXMLOriginal; }
    // A text carrying a signature also becomes XMLAssinado; any other empties it.
    void SetXMLOriginal(const QByteArray &AValue);
    // Signs first when the document is not signed yet.
    QByteArray XMLAssinado();
    void SetXMLAssinado(const QByteArray &AValue) { FXMLAssinado = AValue; }
    QString NomeArq() const { return FNomeArq; }
    void SetNomeArq(const QString &AValue) { FNomeArq = AValue; }
    // The writer's alerts after GerarXML, the reader's after LerXML (a key that disagrees with
    // the document's fields among them), one a line.
    QString Alertas() const { return FAlertas; }
    QString ErroValidacao() const { return FErroValidacao; }
    QString ErroValidacaoCompleto() const { return FErroValidacaoCompleto; }

    bool Confirmada() const;
    bool Processada() const;
    bool Cancelada() const;
    int cStat() const;
    QString Msg() const;
    // The access key: the digits of infNFe Id without its "NFe" prefix.
    QString NumID() const;

    QByteArray GerarXML();
    // Writes, signs, reads the signature back, adds the NFC-e QR code and saves when set to.
    void Assinar();
    // Raises EDOZuNFeException when the schema refuses the document.
    void Validar();
    bool VerificarAssinatura();
    // The NFe element the reader reads and the checks judge, without the XML declaration: what
    // a lot sends. Signs first when the document is not signed yet; raises EDOZuNFeException
    // when the text holds no NFe.
    QByteArray ElementoNFeLido();
    bool LerXML(const QByteArray &AXML);
    bool GravarXML(const QString &NomeArquivo = QString(), const QString &PathArquivo = QString());
    QString CalcularNomeArquivoCompleto(QString NomeArquivo = QString(), QString PathArquivo = QString());
    // There is no TXT layout of the NF-e: the text is always empty.
    QString GerarTXT() const { return QString(); }
    // Saved under NomeArq with the extension ".txt".
    bool GravarTXT(const QString &NomeArquivo = QString(), const QString &PathArquivo = QString());
    // AStream becomes XMLOriginal (written first when empty); true.
    bool GravarStream(QByteArray &AStream);
    // The XML as "<key>-nfe.xml" and, with EnviaPDF and a DANFE linked, its PDF. The PDF is
    // removed afterwards, also after a failure, unless ManterPDFSalvo.
    void EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem = nullptr,
                     bool EnviaPDF = true, const QStringList *sCC = nullptr, const QStringList *Anexos = nullptr,
                     const QStringList *sReplyTo = nullptr, bool ManterPDFSalvo = true,
                     const QStringList *sBCC = nullptr);
    void Imprimir();
    void ImprimirPDF();
    bool ImprimirPDF(QByteArray &AStream);

private:
    // The NFe element the reader reads, as a document of its own; empty, with the reason in
    // AErro, when the text does not parse or holds none.
    QByteArray ElementoNFe(QString &AErro) const;
    // Raises "Componente DANFe não associado." (the model's prefix) without one.
    TDOZuNFeDANFE &DANFE() const;

    TDOZuNFe *FOwner;
    std::unique_ptr<TNFe> FNFe;
    std::unique_ptr<TNFeXmlWriter> FNFeW;
    std::unique_ptr<TNFeXmlReader> FNFeR;
    QByteArray FXMLAssinado;
    QByteArray FXMLOriginal;
    QString FAlertas;
    QString FErroValidacao;
    QString FErroValidacaoCompleto;
    QString FNomeArq;
};

// The documents one NF-e component works on, in order.
class TNotasFiscais {
public:
    explicit TNotasFiscais(TDOZuNFe *AOwner);
    ~TNotasFiscais();
    TNotasFiscais(const TNotasFiscais &) = delete;
    TNotasFiscais &operator=(const TNotasFiscais &) = delete;

    TDOZuNFe *DOZuNFe() const { return FDOZuNFe; }
    int Count() const { return int(FItens.size()); }
    bool IsEmpty() const { return FItens.empty(); }
    NotaFiscal &Items(int AIndex) const { return *FItens.at(size_t(AIndex)); }
    NotaFiscal &operator[](int AIndex) const { return Items(AIndex); }
    NotaFiscal &Add();
    NotaFiscal &Insert(int AIndex);
    void Delete(int AIndex);
    void Clear() { FItens.clear(); }

    void GerarNFe();
    void Assinar();
    // The first failure raises and stops.
    void Validar();
    bool VerificarAssinatura(QString &Erros);
    // Every NFe or nfeProc in the text becomes an entry; true when the set is not empty.
    bool LoadFromString(const QByteArray &AXMLString, bool AGerarNFe = false);
    bool LoadFromFile(const QString &CaminhoArquivo, bool AGerarNFe = false);
    // Read from the stream's start; NomeArq stays empty.
    bool LoadFromStream(QIODevice &AStream, bool AGerarNFe = false);
    bool GravarXML(const QString &APathNomeArquivo = QString());
    // The summary "NOTA FISCAL|<count>" and each document's TXT form; false for an empty set.
    // Without a name: "NFe.TXT" in PathSalvar.
    bool GravarTXT(const QString &APathNomeArquivo = QString());

    // The whole set to the DANFE report, which chooses the documents.
    void Imprimir();
    void ImprimirCancelado();
    void ImprimirResumido();
    void ImprimirPDF();
    void ImprimirResumidoPDF();
    bool ImprimirPDF(QByteArray &AStream);
    bool ImprimirResumidoPDF(QByteArray &AStream);

private:
    TDOZuNFeDANFE &DANFE() const;

    TDOZuNFe *FDOZuNFe;
    std::vector<std::unique_ptr<NotaFiscal>> FItens;
};
