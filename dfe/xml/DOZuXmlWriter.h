#pragma once
#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <memory>

#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "TDOZuTipoCampo.h"
#include "Variant.h"

// Options every DOM writer shares; a concrete writer derives its own options class.
class TDOZuXmlWriterOptions {
public:
    virtual ~TDOZuXmlWriterOptions() = default;

    QChar DecimalChar = QLatin1Char('.');
    bool SomenteValidar = false;   // check and record alerts, build nothing
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool IdentarXML = false;       // the concrete writer's wish; the base does not read it
    bool SuprimirDecimais = false;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha = QStringLiteral(";");
};

// A value with a fixed number of decimals, as FormatFloat("0.00...") writes it (halves away
// from zero on the stored value) but without parsing a mask for every field.
QString FormatarDecimaisFixos(double AValor, int ACasas, QChar ASeparador = QLatin1Char('.'));

// The base of the writers that turn a fiscal-document model into XML. Field problems never
// raise: each one becomes an alert line and the element is written anyway.
class TDOZuXmlWriter {
public:
    TDOZuXmlWriter();
    virtual ~TDOZuXmlWriter();
    TDOZuXmlWriter(const TDOZuXmlWriter &) = delete;
    TDOZuXmlWriter &operator=(const TDOZuXmlWriter &) = delete;

    TDOZuXmlDocument *Document() const { return FDocument.get(); }
    QStringList &ListaDeAlertas() { return FListaDeAlertas; }
    const QStringList &ListaDeAlertas() const { return FListaDeAlertas; }
    QString PrefixoPadrao() const { return FPrefixoPadrao; }
    void SetPrefixoPadrao(const QString &AValue) { FPrefixoPadrao = AValue; }
    // Made by CreateOptions on first use, since a constructor cannot call the override.
    TDOZuXmlWriterOptions *Opcoes();

    virtual TDOZuXmlNode *CreateElement(const QString &AName, const QString &ANamespace = QString(),
                                        const QString &APrefix = QString());
    virtual TDOZuXmlNode *AddNode(TDOZuTipoCampo Tipo, const QString &ID, const QString &TAG, int Min, int Max,
                                  int Ocorrencia, const Variant &Valor, const QString &Descricao = QString(),
                                  bool ParseTexto = true, const QString &Atributo = QString());
    // AddNode straight under APai: APai->AppendChild(AddNode(...)) with the same alerts and
    // bytes, without a wrapper for the field (made only if APai's children are ever listed).
    // ID and TAG are views: the writers pass literals, which then need no string per field.
    void AddNodeEm(TDOZuXmlNode *APai, TDOZuTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, int Max,
                   int Ocorrencia, const Variant &Valor, const QString &Descricao = QString(), bool ParseTexto = true,
                   const QString &Atributo = QString());
    virtual TDOZuXmlWriterOptions *CreateOptions() = 0;
    virtual bool GerarXml() = 0;
    virtual QString ObterNomeArquivo() { return QString(); }

    TDOZuXmlNode *AddElementoCNPJCPF(const QString &IDCNPJ, const QString &IDCPF, const QString &Valor,
                                     bool Obrigatorio = true, bool PreencherZeros = true);
    TDOZuXmlNode *AddElementoCNPJ(const QString &ID, const QString &Valor, int CodigoPais, bool Obrigatorio);
    void RegistrarAlerta(const QString &ID, const QString &TAG, const QString &Descricao, const QString &Alerta);
    TDOZuXmlNode *GerarSignature(const DOZuXmlBase::TSignature &Signature);

private:
    _xmlNode *GerarNo(TDOZuTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, int Max, int Ocorrencia,
                      const Variant &Valor, const QString &Descricao, bool ParseTexto, const QString &Atributo);
    _xmlNode *NovoElemento(QAnyStringView ATag);
    void Conteudo(_xmlNode *ANo, const QString &AValor);

    QStringList FListaDeAlertas;
    std::unique_ptr<TDOZuXmlDocument> FDocument;
    std::unique_ptr<TDOZuXmlWriterOptions> FOpcoes;
    QString FPrefixoPadrao;
};
