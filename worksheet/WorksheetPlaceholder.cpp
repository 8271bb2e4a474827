// The worksheet library grows here.
