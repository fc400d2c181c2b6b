#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

class TAbsDataBase;

// The emission road's side of the operator tests against the fake SEFAZ authority (see
// EmissaoNaSefaz_test.cpp), kept apart from the screens: the fiscal component and the
// widgets name their event types alike.
class TSefazDeTeste {
public:
    // The authority on loopback, its catalogue for São Paulo and its trust installed as the
    // installation's settings (pPasta: where the catalogue goes).
    explicit TSefazDeTeste(const QString &pPasta);
    ~TSefazDeTeste();

    void SetStatusServico(int pCStat);
    // The next events answered with this status (0: as usual), and the event requests answered.
    void SetRejeicaoEvento(int pCStat, const QString &pMotivo);
    int Eventos() const;
    QStringList ChavesAutorizadas() const;
    QString ProtocoloDaChave(const QString &pChave) const;
    QStringList Problemas() const;

private:
    struct TDados;
    std::unique_ptr<TDados> d;
};

// Issuer E1, customer C1 and product 101 of the emission fixture on the program's database,
// and a billed order of three units at 100.00; the invoice's id.
qint32 NotaDeTeste(TAbsDataBase *pBase, const QString &pPastaXml);
// The queued invoice issued by the emission driver; the error, or empty.
QString EmitirNota(qint32 pNota);
