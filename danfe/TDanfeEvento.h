#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class TInfEventoCollectionItem;
class TNFe;
class TRelDocumento;
class TRelatorio;

// The printed NF-e event on A4, from a processed event (procEventoNFe) read through the event
// reader: the correction letter (title, issuer and recipient blocks, the invoice's number,
// series, date and key, the correction text, the event's code, sequence, receiving body, ID,
// date and protocol, and the conditions of use) and the cancellation (the same blocks with
// the justification and the cancelled authorisation). The invoice's own document, when given,
// fills the issuer and recipient blocks; a test-environment event prints the homologation
// recipient and the "SEM VALOR FISCAL" mark.
class TDanfeEvento {
public:
    // Reads the first event of AXml into AEvento; raises TExceptionValidacao naming
    // ADocumento when the text is no correction letter or cancellation.
    static void Ler(const QByteArray &AXml, TInfEventoCollectionItem &AEvento, const QString &ADocumento);
    static std::shared_ptr<TRelDocumento> Gerar(const TInfEventoCollectionItem &AEvento, const TNFe *ANFe = nullptr);

    static QString TituloCartaCorrecao();
    static QString TituloCancelamento();
    // The correction letter's conditions of use as printed, with accents.
    static QString CondicoesDeUso();
    static QString DestinatarioHomologacao();
};

// One event print ready to run, for the report viewer, which runs it itself. The report and
// its data live as long as this object.
class TDanfeEventoRelatorio {
public:
    TDanfeEventoRelatorio(const TInfEventoCollectionItem &AEvento, const TNFe *ANFe = nullptr);
    ~TDanfeEventoRelatorio();
    TDanfeEventoRelatorio(const TDanfeEventoRelatorio &) = delete;
    TDanfeEventoRelatorio &operator=(const TDanfeEventoRelatorio &) = delete;

    TRelatorio &Relatorio() { return *FRelatorio; }
    std::shared_ptr<TRelDocumento> Gerar();

private:
    class TDados;
    std::unique_ptr<TRelatorio> FRelatorio;
    std::unique_ptr<TDados> FDados;
};
