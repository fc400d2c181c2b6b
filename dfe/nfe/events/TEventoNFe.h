#pragma once
#include <QString>
#include <functional>

#include "DOZuXmlBase.h"
#include "DOZuXmlWriter.h"
#include "TInfEvento.h"

class TRetEventoNFe;

// One event of a batch: the event, its signature when read back signed, the authority's
// answer and the text it was read from.
class TInfEventoCollectionItem {
public:
    TInfEvento InfEvento;
    DOZuXmlBase::TSignature signature;
    TRetInfEvento RetInfEvento;
    QString XML;
};
class TInfEventoCollection final : public TDOZuCollection<TInfEventoCollectionItem> {};

// The outgoing batch of NF-e events ("envEvento") and the writer of its XML. Bad or missing
// data never stops the writing: each problem becomes a line of ListaDeAlertas and the
// service's schema check has the last word.
class TEventoNFe : public TDOZuXmlWriter {
public:
    TEventoNFe();
    ~TEventoNFe() override;

    qint64 idLote = 0;
    TInfEventoCollection Evento;
    QString Versao;
    QString XmlEnvio;
    // The clock that dates an event whose dhEvento was left unset.
    std::function<TDateTime()> Agora;

    TDOZuXmlWriterOptions *CreateOptions() override;
    bool GerarXml() override;
    using TDOZuXmlWriter::ObterNomeArquivo;
    // Raises EventoException for a type without a file name, and for a key that is not a
    // valid access key when the name is built from it.
    QString ObterNomeArquivo(TDOZuTipoEvento ATipo);

    // Appends one entry read from an event text (envEvento, evento, procEventoNFe,
    // retEnvEvento or NFeDFe); false when the text could not be read.
    bool LerXMLFromString(const QString &AXML);
    bool LerXML(const QString &CaminhoArquivo);

    // Gives each event of the batch the answer of the same key, type and sequence, so that
    // several events of one key keep their own protocols. Returns how many were paired.
    int AtribuirRetornos(const TRetEventoNFe &ARetorno);

private:
    TDOZuXmlNode *GerarEvento(TInfEventoCollectionItem &AItem);
    TDOZuXmlNode *GerarInfEvento(TInfEvento &AEvento);
    void GerarAutor(TDOZuXmlNode *APai, const TInfEvento &AEvento);
    TDOZuXmlNode *GerarDetEvento(const TInfEvento &AEvento);
    QString DataHoraComFuso(TDateTime ADataHora, const QString &AUF) const;
    void AlertaOcorrencias(const QString &ATag, int ACount, int AMaximo);

    // Document events.
    void GerarDetCCe(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetCancelamento(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetManifestacao(TDOZuXmlNode *ADet, const TInfEvento &E);
    void GerarDetEPEC(TDOZuXmlNode *ADet, const TInfEvento &E);
    void GerarDetPedProrrog(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetCanPedProrrog(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetCancSubst(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetComprEntrega(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetCancComprEntrega(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetAtorInteressado(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetInsucessoEntrega(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetCancInsucessoEntrega(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetConcFinanceira(TDOZuXmlNode *ADet, const TDetEvento &D);
    void GerarDetCancConcFinanceira(TDOZuXmlNode *ADet, const TDetEvento &D);
    // IBS and CBS events.
    void GerarDetIBSCBS(TDOZuXmlNode *ADet, const TInfEvento &E);
    void GerarGruposIBSCBS(TDOZuXmlNode *ADet, const TInfEvento &E);
};

// The types whose detail keeps its accents: the writer turns accent removal off for them.
bool EventoMantemAcentos(TDOZuTipoEvento ATipo);
