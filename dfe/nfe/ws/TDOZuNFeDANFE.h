#pragma once
#include <QObject>

class TNFe;

// What the NF-e component asks of a DANFE report: print one document. The report engine
// that implements it lives with the printing subsystem. A QObject so that a component
// linked to it forgets it when it is destroyed.
class TDOZuNFeDANFE : public QObject {
public:
    ~TDOZuNFeDANFE() override = default;
    virtual void ImprimirDANFE(TNFe *ANFe) = 0;
};
