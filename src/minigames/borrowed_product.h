#pragma once

#include "framework/prelude.h"

/// A pooled "Product/name" at its plain size, which the main factory's belt no longer drives.
Node& BorrowProduct(std::string_view name, Node& parent);
/// The same, or none when there is no such product (the pool logs that).
Handle<Node> TryBorrowProduct(std::string_view name, Node& parent);
/// Hands it back at rest and at scale 1, as the main factory expects to find it.
void ReturnProduct(Node& product);
